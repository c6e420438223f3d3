/*
 * Stores settings with QSettings in the platform's native format for the current user. Each call
 * opens a fresh QSettings object, so none is kept between calls. Section and key join as
 * "section/key", the group syntax QSettings uses, so RemoveSection drops every key of the group.
 */
#include "platform/settings.h"

#include <QSettings>

namespace morvek::platform {
namespace {

QString SettingsKey(const QString& section, const QString& key) {
    return section + u'/' + key;
}

QSettings OpenSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velloran"),
                     QStringLiteral("Morvek"));
}

} // namespace

int Settings::IntValue(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // A value that does not convert, such as "abc", gives the default rather than 0.
    const int value = Value(section, key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

QVariant QtSettings::Value(const QString& section, const QString& key,
                           const QVariant& defaultValue) const {
    return OpenSettings().value(SettingsKey(section, key), defaultValue);
}

void QtSettings::SetValue(const QString& section, const QString& key, const QVariant& value) {
    OpenSettings().setValue(SettingsKey(section, key), value);
}

void QtSettings::RemoveSection(const QString& section) {
    OpenSettings().remove(section);
}

} // namespace morvek::platform
