// The XML display: the files behind the page shown, each opened with its associated program.
#include "app/morvek_doc.h"
#include "base/command_id.h"
#include "base/string_table.h"
#include "base/template_text.h"
#include "links/program_launch.h"
#include "platform/desktop_applications.h"
#include "platform/host.h"
#include "platform/path_mapping.h"
#include "platform/portal_path.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/main_ribbon.h"
#include "ui/ribbon/my_mfc_ribbon_button.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace morvek::ui {
namespace {

constexpr int kNoIconImage = 11;
// The edge length, in pixels, of the program icon that each menu item shows.
constexpr int kSmallIconSize = 16;

// An empty path and one that names no file on this host give an empty host path.
bool FileExists(const QString& hostPath) {
    // True only for a non-empty host path that names a regular file; a directory counts as
    // missing.
    return !hostPath.isEmpty() && QFileInfo(hostPath).isFile();
}

// A copy of the small icon of the program that opens the file; null when there is none.
QIcon ProgramIconOf(const QString& hostPath) {
    // The program's icon may be named by an absolute file path or by a theme name. Both kinds are
    // rendered at 16 by 16 pixels, and an icon that renders no image gives a null icon.
    const QString name = platform::AssociatedProgramIcon(hostPath);
    if (name.isEmpty()) {
        return {};
    }
    const QIcon icon = QDir::isAbsolutePath(name) ? QIcon(name) : QIcon::fromTheme(name);
    const QPixmap small = icon.pixmap(kSmallIconSize, kSmallIconSize);
    return small.isNull() ? QIcon() : QIcon(small);
}

} // namespace

void CMainFrame::FillXmlMenu() {
    // Rebuilding from scratch keeps the menu items and xmlFiles in step: item k has command id
    // ID_XML_FILE_FIRST + k and refers to xmlFiles[k]. Deleting the old actions also takes them
    // out of the menu.
    xmlFiles.clear();
    QMenu* menu = ribbonBar->XmlMenu();
    if (document && menu) {
        qDeleteAll(menu->actions());
        // There are four candidates in a fixed order. Each one gets an entry, even when it is
        // empty, missing or repeated, so with a document and a menu there are always four items.
        for (const QString& path : {document->ShownXmlPage(), document->StartFile(),
                                    document->Portal().globalFile, document->CurrentTreeFile()}) {
            AddXmlFile(path);
        }
    }
    // Without a document or without a menu, xmlFiles stays empty and the XML display command is
    // disabled.
    if (QAction* command = ribbonBar->Command(base::ID_XML_DISPLAY)) {
        command->setEnabled(!xmlFiles.empty());
    }
}

void CMainFrame::AddXmlFile(const QString& path) {
    // The id is taken before emplace_back, so the first file gets ID_XML_FILE_FIRST, the second
    // gets ID_XML_FILE_FIRST + 1, and so on.
    const int id = base::ID_XML_FILE_FIRST + static_cast<int>(xmlFiles.size());
    const QString hostPath = platform::HostPath(path);
    const bool exists = FileExists(hostPath);
    // Existence and icon are recorded now; a file that is created or deleted later is not noticed
    // until the menu is filled again.
    const CShowXML& entry = *xmlFiles.emplace_back(std::make_unique<CShowXML>(
        CShowXML{path, exists, exists ? ProgramIconOf(hostPath) : QIcon()}));
    QMenu* menu = ribbonBar->XmlMenu();
    auto* item = new CMyMFCRibbonButton(id, platform::FileNameOfPath(path), kNoIconImage, menu);
    item->SetProgramIcon(entry.programIcon);
    item->setToolTip(path);
    item->setEnabled(entry.exists);
    // The lambda captures only the id, so OpenXmlFile looks the entry up again and ignores an id
    // whose entry is gone.
    connect(item, &QAction::triggered, this, [this, id] { OpenXmlFile(id); });
    menu->addAction(item);
}

void CMainFrame::OpenXmlFile(int id) {
    // With four entries, ids from ID_XML_FILE_FIRST to ID_XML_FILE_FIRST + 3 map to k from 0 to 3;
    // any other id returns without doing anything.
    const qsizetype k = id - base::ID_XML_FILE_FIRST;
    if (k < 0 || k >= static_cast<qsizetype>(xmlFiles.size())) {
        return;
    }
    const CShowXML& entry = *xmlFiles[static_cast<size_t>(k)];
    if (entry.exists) {
        // The stored path, not the host path, is passed to the shell launcher.
        links::LaunchViaShell(entry.path, {}, {}, 0);
    } else {
        // A file found missing when the menu was filled produces a message with its path filled
        // into the string-table template, and nothing is launched.
        platform::CurrentHost().messages->ShowMessage(
            base::FillTemplate(base::LoadString(base::IDS_NO_XML_FILE), {entry.path}));
    }
}

} // namespace morvek::ui
