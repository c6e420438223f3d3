/*
 * Applies a look to the whole application by choosing the Qt style named in its definition,
 * falling back to Fusion when that style is not available, and setting the look's palette. The
 * last id given is kept for later queries of the look and its face colour.
 */
#include "ui/looks/application_look.h"

#include "ui/looks/look_definition.h"
#include "ui/looks/look_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace morvek::ui {
namespace {

int currentLook = kDefaultLook;

QString AvailableStyle(QStringView wanted) {
    const QStringList keys = QStyleFactory::keys();
    for (const QString& key : keys) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0) {
            return key;
        }
    }
    return QStringLiteral("Fusion");
}

// Changing the style repolishes every widget, so it happens only when the style differs.
void SetStyle(QApplication& application, QStringView wanted) {
    const QString name = AvailableStyle(wanted);
    if (application.style()->name().compare(name, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(name));
    }
}

} // namespace

void ApplyApplicationLook(int id) {
    // The id is remembered before the QApplication check, so it holds even without a GUI
    // application.
    currentLook = id;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    SetStyle(*application, LookDefinitionOf(id).styleName);
    QApplication::setPalette(LookPalette(id));
}

int CurrentLook() {
    return currentLook;
}

quint32 StyleBackgroundColour() {
    return LookFaceColour(currentLook);
}

} // namespace morvek::ui
