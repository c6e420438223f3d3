/*
 * Loads Qt's German catalogues for the base libraries and the web engine from one folder and
 * installs them on the application; only the base catalogue's success is reported.
 */
#include "ui/frame/qt_translations.h"

#include "ui/frame/logging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace morvek::ui {
namespace {

// The translator is a child of the application, so it lives as long as the application; if loading
// fails it is deleted at once and nothing is installed.
bool LoadCatalogue(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    const QLocale german(QLocale::German, QLocale::Germany);
    if (!translator->load(german, name, QStringLiteral("_"), folder)) {
        qCWarning(lcFrame) << "no German catalogue" << name << "in" << folder;
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

// qtbase holds the dialogs and buttons of Widgets and PrintSupport; qtwebengine the
// browser's context menu.
bool LoadQtTranslations(QCoreApplication& application, const QString& folder) {
    const bool baseLoaded = LoadCatalogue(application, QStringLiteral("qtbase"), folder);
    // A missing web engine catalogue is only logged and does not change the result.
    LoadCatalogue(application, QStringLiteral("qtwebengine"), folder);
    return baseLoaded;
}

} // namespace morvek::ui
