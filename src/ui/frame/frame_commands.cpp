#include "app/morvek_doc.h"
#include "base/string_table.h"
#include "platform/host.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/main_frame.h"
#include "ui/ribbon/main_ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QWebEnginePage>

namespace morvek::ui {
namespace {

enum Command : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_STATUS_BAR = 59393,
    ID_NAV_FONT_SIZE = 3000,
    ID_CUSTOMIZE = 3002,
    ID_ENVIRONMENT = 3003,
    ID_LOG_WINDOW = 3005,
    ID_OPTICAL_ZOOM_DEFAULT = 3007,
    ID_ICON_GALLERY = 3008,
    ID_TAG_DESCRIPTION = 3100,
    ID_XML_DISPLAY = 3101,
    ID_HISTORY_BACK = 3151,
    ID_HISTORY_FORWARD = 3152,
    ID_SEARCH = 3154,
    ID_UPDATE = 3155,
    ID_STATISTICS = 3156,
    ID_LOOK_FIRST = 210,
    ID_LOOK_LAST = 218,
};

// The HTML resource of the short tag description.
constexpr int kTagDescriptionResource = 324;

} // namespace

void CMainFrame::ConnectCommands() {
    ConnectFileCommands();
    ConnectViewCommands();
    ConnectLookCommands();
    ConnectHistoryCommands();
    ConnectToolCommands();
    DisableCommandsOfLaterDialogs();
}

void CMainFrame::ConnectFileCommands() {
    const auto on = [this](int id, auto handler, QList<QKeySequence> keys = {}) {
        if (QAction* action = ribbonBar->Command(id)) {
            connect(action, &QAction::triggered, this, handler);
            action->setShortcuts(keys);
            addAction(action);
        }
    };
    on(ID_FILE_NEW,
       [this] {
           if (document) {
               document->OnNewDocument();
           }
       },
       {QKeySequence(Qt::CTRL | Qt::Key_N)});
    on(ID_FILE_OPEN, [this] { OpenStartFile(); }, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    on(ID_FILE_SAVE_AS, [this] { htmlView->SaveAs(); });
    on(ID_FILE_PRINT, [this] { htmlView->Print(); }, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    on(ID_FILE_PRINT_PREVIEW, [this] { htmlView->PrintPreview(); });
    on(ID_FILE_PRINT_SETUP, [this] { htmlView->PrintSetup(); });
    on(ID_FILE_CLOSE, [this] { close(); });
    on(ID_APP_EXIT, [this] { close(); });
    on(ID_EDIT_CUT, [this] { htmlView->Cut(); },
       {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    on(ID_EDIT_COPY, [this] { htmlView->Copy(); },
       {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    on(ID_EDIT_PASTE, [this] { htmlView->Paste(); },
       {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    on(ID_TAG_DESCRIPTION, [this] { ShowTagDescription(); });

    // The clipboard commands are enabled as the browser's own are.
    const auto follow = [this](int id, QWebEnginePage::WebAction webAction) {
        QAction* command = ribbonBar->Command(id);
        QAction* browserAction = htmlView->pageAction(webAction);
        if (!command || !browserAction) {
            return;
        }
        const auto update = [command, browserAction] {
            command->setEnabled(browserAction->isEnabled());
        };
        connect(browserAction, &QAction::changed, command, update);
        update();
    };
    follow(ID_EDIT_CUT, QWebEnginePage::Cut);
    follow(ID_EDIT_COPY, QWebEnginePage::Copy);
    follow(ID_EDIT_PASTE, QWebEnginePage::Paste);
}

void CMainFrame::ConnectViewCommands() {
    if (QAction* statusBarCommand = ribbonBar->Command(ID_VIEW_STATUS_BAR)) {
        statusBarCommand->setCheckable(true);
        statusBarCommand->setChecked(true);
        connect(statusBarCommand, &QAction::toggled, this,
                [this](bool visible) { statusBar()->setVisible(visible); });
    }
    connect(ribbonBar->TextZoomSlider(), &QSlider::valueChanged, this, &CMainFrame::ApplyTextSize);
    connect(ribbonBar->OpticalZoomSlider(), &QSlider::valueChanged, this,
            &CMainFrame::ApplyOpticalZoom);
    if (QAction* standard = ribbonBar->Command(ID_OPTICAL_ZOOM_DEFAULT)) {
        connect(standard, &QAction::triggered, this, [this] {
            QSlider* slider = ribbonBar->OpticalZoomSlider();
            const QSignalBlocker blocker(slider);
            slider->setValue(100);
            ApplyOpticalZoom(100);
        });
    }
    // Enter, leaving the box and every step of its spin buttons apply the size.
    connect(ribbonBar->NavFontEdit(), &QLineEdit::editingFinished, this,
            &CMainFrame::ApplyNavFontSize);
}

void CMainFrame::ConnectLookCommands() {
    for (int id = ID_LOOK_FIRST; id <= ID_LOOK_LAST; ++id) {
        if (QAction* action = ribbonBar->Command(id)) {
            connect(action, &QAction::triggered, this, [this, id] { ApplyLook(id); });
        }
    }
}

// Every step of the history shows a page, which updates the commands' enabling.
void CMainFrame::ConnectHistoryCommands() {
    const auto step = [this](void (app::CHistory::*operation)()) {
        return [this, operation] {
            if (document) {
                (document->history.*operation)();
            }
        };
    };
    // The keys of every browser: Alt+Left and Alt+Right, and the keyboard's own back keys.
    if (QAction* back = ribbonBar->Command(ID_HISTORY_BACK)) {
        connect(back, &QAction::triggered, this, step(&app::CHistory::GoBack));
        back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
        addAction(back);
    }
    if (QAction* forward = ribbonBar->Command(ID_HISTORY_FORWARD)) {
        connect(forward, &QAction::triggered, this, step(&app::CHistory::GoForward));
        forward->setShortcuts(
            {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
        addAction(forward);
    }
    connect(ribbonBar->HistoryCombo(), &QComboBox::activated, this,
            step(&app::CHistory::GoToHistoryEntry));
}

QList<QAction*> CMainFrame::HistoryCommands() {
    QList<QAction*> commands;
    for (const int id : {ID_HISTORY_BACK, ID_HISTORY_FORWARD}) {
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
    on(ID_CUSTOMIZE, [this] { Customize(); });
    on(ID_LOG_WINDOW, [this] { ShowLogWindow(); });
    on(ID_SEARCH, [this] { ShowSearchWindow(); });
    on(ID_APP_ABOUT, [this] { ShowAboutBox(); });
    on(ID_XML_DISPLAY, [this] { OpenXmlFile(kFirstXmlFileCommand); });
}

// Their dialogs come with the tools that own them.
void CMainFrame::DisableCommandsOfLaterDialogs() {
    for (const int id :
         {ID_ENVIRONMENT, ID_ICON_GALLERY, ID_UPDATE, ID_STATISTICS, ID_EDIT_SELECT_ALL}) {
        if (QAction* action = ribbonBar->Command(id)) {
            action->setEnabled(false);
        }
    }
}

void CMainFrame::UpdateCommandStates() {
    if (!ribbonBar) {
        return;
    }
    for (int id = ID_LOOK_FIRST; id <= ID_LOOK_LAST; ++id) {
        if (QAction* action = ribbonBar->Command(id)) {
            action->setChecked(id == appLook);
        }
    }
    const bool htmlViewActive = activeView == 0;
    ribbonBar->TextZoomSlider()->setEnabled(true);
    ribbonBar->OpticalZoomSlider()->setEnabled(htmlViewActive);
    if (QAction* standard = ribbonBar->Command(ID_OPTICAL_ZOOM_DEFAULT)) {
        standard->setEnabled(htmlViewActive);
    }
    if (QAction* search = ribbonBar->Command(ID_SEARCH)) {
        search->setEnabled(document && !document->startFile.isEmpty());
    }
    UpdateHistoryCommands();
}

void CMainFrame::UpdateHistoryCommands() {
    const auto enable = [this](int id, bool enabled) {
        if (QAction* action = ribbonBar->Command(id)) {
            action->setEnabled(enabled);
        }
    };
    enable(ID_HISTORY_BACK, document && document->history.CanGoBack());
    enable(ID_HISTORY_FORWARD, document && document->history.CanGoForward());
}

void CMainFrame::OpenStartFile() {
    if (!document) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, base::LoadString(263).remove(u'&'));
    if (!path.isEmpty()) {
        document->OnOpenDocument(path);
    }
}

void CMainFrame::ShowTagDescription() {
    if (!document) {
        return;
    }
    document->DeleteContents();
    document->resourcePage = kTagDescriptionResource;
    document->currentPageFile = base::LoadString(base::IDS_TAG_DESCRIPTION_TITLE);
    InitialUpdateFrame(*document, true);
}

void CMainFrame::ApplyTextSize(int position) {
    platform::CurrentHost().settings->SetValue(QStringLiteral("Frame"), QStringLiteral("ZoomHtml"),
                                               position);
    if (activeView == 0) {
        htmlView->ApplyTextZoom();
    }
}

void CMainFrame::ApplyOpticalZoom(int percent) {
    if (activeView == 0) {
        htmlView->ApplyOpticalZoom(percent);
    }
}

} // namespace morvek::ui
