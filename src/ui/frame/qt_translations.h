#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace morvek::ui {

// Installs Qt's own German texts, so that the standard dialogs (file, print, print preview,
// colour), the standard buttons and the browser's menus speak the program's language. The
// catalogues become children of `application`. False when Qt's base catalogue is not in
// `folder`; the texts then stay Qt's English ones.
bool LoadQtTranslations(QCoreApplication& application,
                        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace morvek::ui
