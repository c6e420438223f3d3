/*
 * Reads and writes the program's named settings through the settings facility of the host
 * installed at call time, so an installed double redirects every call. Each function turns the
 * view-based section and key into strings and passes on the setting's default.
 */
#include "platform/program_settings.h"

#include "platform/host.h"

namespace morvek::platform::settings {
namespace {

Settings& Stored() {
    return *CurrentHost().settings;
}

QVariant Value(QStringView section, QStringView key, const QVariant& defaultValue = {}) {
    return Stored().Value(section.toString(), key.toString(), defaultValue);
}

void SetValue(QStringView section, QStringView key, const QVariant& value) {
    Stored().SetValue(section.toString(), key.toString(), value);
}

} // namespace

// IntValue falls back to the default when the stored value does not convert to int. The minimum
// and maximum are not applied here.
int Read(const IntSetting& setting) {
    return Stored().IntValue(setting.section.toString(), setting.key.toString(),
                             setting.defaultValue);
}

void Write(const IntSetting& setting, int value) {
    SetValue(setting.section, setting.key, value);
}

QString Read(const TextSetting& setting) {
    // The stored text is returned as it is, without checking it against the setting's range.
    return Value(setting.section, setting.key, setting.defaultValue.toString()).toString();
}

void Write(const TextSetting& setting, const QString& value) {
    SetValue(setting.section, setting.key, value);
}

QByteArray Read(const BytesSetting& setting) {
    return Value(setting.section, setting.key).toByteArray();
}

void Write(const BytesSetting& setting, const QByteArray& value) {
    SetValue(setting.section, setting.key, value);
}

bool PagesTakeLookColour() {
    // Any other stored value, such as 2, reads as false.
    return Read(kPagesTakeLookColour) == 1;
}

void ClearWorkspace() {
    Stored().RemoveSection(kWorkspace.toString());
}

QString UpdateSource() {
    return Value(u"Update", u"Quelle").toString();
}

QString DriveMountPoint(const QString& letter) {
    return Value(u"Drives", letter).toString();
}

QString ShareMountPoint(const QString& hostAndShare) {
    QString mountPoint = Value(u"Shares", hostAndShare).toString();
    if (mountPoint.isEmpty()) {
        // The lower-case key is tried second, so "Srv/Data" finds an entry stored as "srv/data".
        mountPoint = Value(u"Shares", hostAndShare.toLower()).toString();
    }
    return mountPoint;
}

} // namespace morvek::platform::settings
