/*
 * Wires the ribbon's commands to the main frame and keeps their enabled and checked states
 * current. ConnectCommands runs the Connect groups, and each group looks up a command by id with
 * ribbonBar->Command and skips ids the ribbon does not have. UpdateCommandStates refreshes the
 * look checks, zoom, search, save and history enabling from appLook, activeView and the document.
 * activeView 0 routes save, text size and zoom to the HTML view; for save and text size any other
 * value goes to the table view, while optical zoom is applied only for 0.
 */
#include "app/morvek_doc.h"
#include "base/command_id.h"
#include "base/string_table.h"
#include "platform/program_settings.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/main_ribbon.h"
#include "ui/table/view1.h"

#include <QAction>
#include <QFileDialog>
#include <QStatusBar>
#include <QWebEnginePage>

namespace morvek::ui {
namespace {

// The HTML resource of the short tag description.
constexpr int kTagDescriptionResource = 324;

} // namespace

// This should run once: connecting lambdas again adds duplicate connections, so each command would
// then fire its handler twice.
void CMainFrame::ConnectCommands() {
    ConnectFileCommands();
    ConnectViewCommands();
    ConnectLookCommands();
    ConnectHistoryCommands();
    ConnectToolCommands();
    ConnectUpdateCommand();
    DisableSelectAll();
}

void CMainFrame::ConnectFileCommands() {
    // Adding the action to the frame makes its shortcuts work in the window. setShortcuts with the
    // default empty list clears any shortcuts the action already had.
    const auto on = [this](int id, auto handler, QList<QKeySequence> keys = {}) {
        if (QAction* action = ribbonBar->Command(id)) {
            connect(action, &QAction::triggered, this, handler);
            action->setShortcuts(keys);
            addAction(action);
        }
    };
    on(base::ID_FILE_NEW,
       [this] {
           // With no document, "Neu" does nothing.
           if (document) {
               document->OnNewDocument();
           }
       },
       {QKeySequence(Qt::CTRL | Qt::Key_N)});
    on(base::ID_FILE_OPEN, [this] { OpenStartFile(); }, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    on(base::ID_FILE_SAVE_AS, [this] { SaveAs(); });
    on(base::ID_FILE_PRINT, [this] { htmlView->Print(); }, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    on(base::ID_FILE_PRINT_PREVIEW, [this] { htmlView->PrintPreview(); });
    on(base::ID_FILE_PRINT_SETUP, [this] { htmlView->PrintSetup(); });
    // "Schließen" and "Beenden" both just close the frame window.
    on(base::ID_FILE_CLOSE, [this] { close(); });
    on(base::ID_APP_EXIT, [this] { close(); });
    on(base::ID_EDIT_CUT, [this] { htmlView->Cut(); },
       {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    on(base::ID_EDIT_COPY, [this] { htmlView->Copy(); },
       {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    on(base::ID_EDIT_PASTE, [this] { htmlView->Paste(); },
       {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    on(base::ID_TAG_DESCRIPTION, [this] { ShowTagDescription(); });

    // The clipboard commands are enabled as the browser's own are.
    const auto follow = [this](int id, QWebEnginePage::WebAction webAction) {
        QAction* command = ribbonBar->Command(id);
        QAction* browserAction = htmlView->pageAction(webAction);
        if (!command || !browserAction) {
            return;
        }
        // Using the command as the connection's context ends the connection when the command is
        // destroyed. update runs once at once, so the initial state is right before the browser's
        // first change.
        const auto update = [command, browserAction] {
            command->setEnabled(browserAction->isEnabled());
        };
        connect(browserAction, &QAction::changed, command, update);
        update();
    };
    follow(base::ID_EDIT_CUT, QWebEnginePage::Cut);
    follow(base::ID_EDIT_COPY, QWebEnginePage::Copy);
    follow(base::ID_EDIT_PASTE, QWebEnginePage::Paste);
}

void CMainFrame::ConnectViewCommands() {
    // The command starts checked because the status bar starts visible; toggling it shows or hides
    // the bar.
    if (QAction* statusBarCommand = ribbonBar->Command(base::ID_VIEW_STATUS_BAR)) {
        statusBarCommand->setCheckable(true);
        statusBarCommand->setChecked(true);
        connect(statusBarCommand, &QAction::toggled, this,
                [this](bool visible) { statusBar()->setVisible(visible); });
    }
    connect(ribbonBar, &CMainRibbon::textZoomChanged, this, &CMainFrame::ApplyTextSize);
    connect(ribbonBar, &CMainRibbon::opticalZoomChanged, this, &CMainFrame::ApplyOpticalZoom);
    // The standard button resets the ribbon's zoom control first, then applies 100 % to the view,
    // so the two agree.
    if (QAction* standard = ribbonBar->Command(base::ID_OPTICAL_ZOOM_DEFAULT)) {
        connect(standard, &QAction::triggered, this, [this] {
            ribbonBar->ResetOpticalZoom();
            ApplyOpticalZoom(100);
        });
    }
    connect(ribbonBar, &CMainRibbon::navFontSizeChanged, this, &CMainFrame::ApplyNavFontSize);
}

void CMainFrame::ConnectLookCommands() {
    // The look ids form one range; each command captures its own id for ApplyLook.
    for (int id = base::ID_LOOK_FIRST; id <= base::ID_LOOK_LAST; ++id) {
        if (QAction* action = ribbonBar->Command(id)) {
            connect(action, &QAction::triggered, this, [this, id] { ApplyLook(id); });
        }
    }
}

// Every step of the history shows a page, which updates the commands' enabling.
void CMainFrame::ConnectHistoryCommands() {
    // The lambda reads document when the command fires, not when it is connected, so it always
    // acts on the current document and does nothing while there is none.
    const auto step = [this](void (app::CHistory::*operation)()) {
        return [this, operation] {
            if (document) {
                (document->History().*operation)();
            }
        };
    };
    // The keys of every browser: Alt+Left and Alt+Right, and the keyboard's own back keys.
    if (QAction* back = ribbonBar->Command(base::ID_HISTORY_BACK)) {
        connect(back, &QAction::triggered, this, step(&app::CHistory::GoBack));
        back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
        addAction(back);
    }
    if (QAction* forward = ribbonBar->Command(base::ID_HISTORY_FORWARD)) {
        connect(forward, &QAction::triggered, this, step(&app::CHistory::GoForward));
        forward->setShortcuts(
            {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
        addAction(forward);
    }
    // The handler takes no arguments, so anything historyEntryChosen carries is dropped and
    // GoToHistoryEntry is called without it.
    connect(ribbonBar, &CMainRibbon::historyEntryChosen, this,
            step(&app::CHistory::GoToHistoryEntry));
}

QList<QAction*> CMainFrame::HistoryCommands() {
    QList<QAction*> commands;
    // The order is back, then forward. Ids the ribbon lacks are skipped, so the list may be
    // shorter or empty.
    for (const int id : {base::ID_HISTORY_BACK, base::ID_HISTORY_FORWARD}) {
        if (QAction* action = ribbonBar->Command(id)) {
            commands.append(action);
        }
    }
    return commands;
}

void CMainFrame::ConnectToolCommands() {
    const auto on = [this](int id, auto handler) {
        if (QAction* action = ribbonBar->Command(id)) {
            connect(action, &QAction::triggered, this, handler);
        }
    };
    on(base::ID_CUSTOMIZE, [this] { Customize(); });
    on(base::ID_LOG_WINDOW, [this] { ShowLogWindow(); });
    on(base::ID_SEARCH, [this] { ShowSearchWindow(); });
    on(base::ID_APP_ABOUT, [this] { ShowAboutBox(); });
    on(base::ID_STATISTICS, [this] { ShowStatistics(); });
    on(base::ID_ENVIRONMENT, [this] { ShowEnvironment(); });
    on(base::ID_ICON_GALLERY, [this] { ShowIconGallery(); });
    on(base::ID_XML_DISPLAY, [this] { OpenXmlFile(base::ID_XML_FILE_FIRST); });
}

// "Alle auswählen" has a button but no handler: it is never enabled.
void CMainFrame::DisableSelectAll() {
    if (QAction* action = ribbonBar->Command(base::ID_EDIT_SELECT_ALL)) {
        action->setEnabled(false);
    }
}

void CMainFrame::UpdateCommandStates() {
    // Without a ribbon there is nothing to update.
    if (!ribbonBar) {
        return;
    }
    for (int id = base::ID_LOOK_FIRST; id <= base::ID_LOOK_LAST; ++id) {
        if (QAction* action = ribbonBar->Command(id)) {
            // Only the look whose id equals appLook is checked; if appLook lies outside the range,
            // none is.
            action->setChecked(id == appLook);
        }
    }
    // Optical zoom belongs to the HTML view only, so its slider and standard button are disabled
    // while the table view is active.
    const bool htmlViewActive = activeView == 0;
    ribbonBar->SetOpticalZoomEnabled(htmlViewActive);
    if (QAction* standard = ribbonBar->Command(base::ID_OPTICAL_ZOOM_DEFAULT)) {
        standard->setEnabled(htmlViewActive);
    }
    if (QAction* search = ribbonBar->Command(base::ID_SEARCH)) {
        // This matches ShowSearchWindow's own guard: with no document or an empty start file,
        // searching is disabled.
        search->setEnabled(document && !document->StartFile().isEmpty());
    }
    UpdateSaveCommand();
    UpdateHistoryCommands();
    UpdateUpdateCommand();
}

// The HTML view can always save its page; the table view only rows.
void CMainFrame::UpdateSaveCommand() {
    if (QAction* saveAs = ribbonBar->Command(base::ID_FILE_SAVE_AS)) {
        // With the table view active, saving needs a table view whose CanSave is true; a null
        // tableView disables the command.
        saveAs->setEnabled(activeView == 0 || (tableView && tableView->CanSave()));
    }
}

void CMainFrame::SaveAs() {
    // Any activeView other than 1 saves through the HTML view.
    if (activeView == 1) {
        tableView->SaveAs();
    } else {
        htmlView->SaveAs();
    }
}

void CMainFrame::UpdateHistoryCommands() {
    const auto enable = [this](int id, bool enabled) {
        if (QAction* action = ribbonBar->Command(id)) {
            action->setEnabled(enabled);
        }
    };
    // With no document, both history commands are disabled.
    enable(base::ID_HISTORY_BACK, document && document->History().CanGoBack());
    enable(base::ID_HISTORY_FORWARD, document && document->History().CanGoForward());
}

void CMainFrame::OpenStartFile() {
    if (!document) {
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, base::LoadString(base::IDS_OPEN_LABEL).remove(u'&'));
    // Cancelling the dialog returns an empty path, which leaves the current document open.
    if (!path.isEmpty()) {
        document->OnOpenDocument(path);
    }
}

void CMainFrame::ShowTagDescription() {
    if (!document) {
        return;
    }
    document->RequestResourcePage(kTagDescriptionResource,
                                  base::LoadString(base::IDS_TAG_DESCRIPTION_TITLE));
}

void CMainFrame::ApplyTextSize(int position) {
    // The position is stored first, whichever view is active. Only the active view is then told to
    // apply it; the other view is not updated here.
    platform::settings::Write(platform::settings::kTextZoom, position);
    if (activeView == 0) {
        htmlView->ApplyTextZoom();
    } else {
        tableView->ApplyFonts();
    }
}

void CMainFrame::ApplyOpticalZoom(int percent) {
    // While the table view is active the percentage is ignored.
    if (activeView == 0) {
        htmlView->ApplyOpticalZoom(percent);
    }
}

} // namespace morvek::ui
