/*
 * Builds and runs the main window. The constructor creates the ribbon, the status bar, the stacked
 * views, the area dock, the commands and the XML menu in that order, then restores the window
 * placement. The document is attached later through SetDocument, and many methods check that
 * pointer for null. The HTML view is always in the stack; the table view joins it only through
 * CreateSecondView, and activeView picks which of the two the stack shows. Status panes, caption,
 * history, style colour and tree events all reach the frame through its interfaces.
 */
#include "ui/frame/main_frame.h"

#include "app/morvek_doc.h"
#include "base/ascii.h"
#include "base/command_id.h"
#include "base/decimal.h"
#include "base/string_table.h"
#include "base/trim.h"
#include "config/navigation.h"
#include "config/start_context.h"
#include "platform/program_settings.h"
#include "ui/browser/find_bar.h"
#include "ui/browser/morvek_view.h"
#include "ui/controls/calendar_bar.h"
#include "ui/dialogs/dlg_debug.h"
#include "ui/frame/main_ribbon.h"
#include "ui/frame/window_placement.h"
#include "ui/icons/icon_strip.h"
#include "ui/looks/look_table.h"
#include "ui/navigation/navigation_tree.h"
#include "ui/table/view1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

namespace settings = platform::settings;

// The system's limit for the text of an info tip.
constexpr qsizetype kInfoTipLength = 1024;

// Gathers the ribbon's start options: the user mode and Shift state from the start context, and
// the text zoom and navigation font size from the stored settings.
RibbonOptions RibbonOptionsOf(const config::CStartContext& context) {
    RibbonOptions options;
    options.userMode = context.userMode;
    options.shiftAtStart = context.shiftAtStart;
    options.zoomHtml = settings::Read(settings::kTextZoom);
    options.navFontSize = settings::Read(settings::kNavFontSize);
    return options;
}

// Sets a pane's text unless it already reads so, letter case aside.
void SetPaneText(QLabel& pane, const QString& text) {
    // An equal text, even with different letter case, leaves the label untouched, so setting the
    // same status again does not relabel the pane.
    if (!base::EqualsNoCase(pane.text(), text)) {
        pane.setText(text);
    }
}

} // namespace

CMainFrame::CMainFrame(config::CStartContext& context)
    : startContext(context), appLook(settings::Read(settings::kApplicationLook)),
      callStatistics(&context) {
    setObjectName(QStringLiteral("MAIN_MORVEK"));
    setWindowIcon(ProgramIcon());
    setWindowTitle(base::LoadString(base::IDS_APP_TITLE));
    ApplyLook(appLook);
    // The saved pane and ribbon layout of the workspace is not restored. The section holds
    // the look too: only a look chosen in this run is stored for the next start.
    settings::ClearWorkspace();

    // The ribbon must exist before CreateAreaBar, which reads its navigation font size through
    // SetButtonFont.
    ribbonBar = new CMainRibbon(RibbonOptionsOf(context), this);
    setMenuWidget(ribbonBar);
    CreateStatusBar();

    // CreateViews sets htmlView. SetDocument, InitialUpdateFrame and ShowBlankPage later use it
    // without a null check.
    CreateViews();

    CreateAreaBar(settings::Read(settings::kAreaBarWidth));
    ConnectCommands();
    FillXmlMenu();
    RefreshColours();
    UpdateCommandStates();
    // This size is only a fallback; RestoreWindowPlacement runs last and may replace it.
    resize(1200, 800);
    RestoreWindowPlacement(*this);
}

CMainFrame::~CMainFrame() = default;

// The search dialog is bound to the document it was opened for.
void CMainFrame::SetDocument(app::CMorvekDoc* doc) {
    // Setting the same document again keeps the search dialog open. Deleting the QPointer's data
    // does nothing when the dialog is already gone.
    if (doc != document) {
        delete searchWindow.data();
    }
    document = doc;
    htmlView->SetDocument(doc);
    // The table view exists only after CreateSecondView, which hands it the current document
    // itself.
    if (tableView) {
        tableView->SetDocument(doc);
    }
    UpdateCommandStates();
}

// The views take turns in the client area; the find bar of the HTML view sits below them.
void CMainFrame::CreateViews() {
    auto* client = new QWidget(this);
    viewStack = new QStackedWidget(client);
    htmlView = new CMorvekView(*this, viewStack);
    viewStack->addWidget(htmlView);
    findBar = new FindBar(*htmlView, client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(viewStack);
    layout->addWidget(findBar);
    setCentralWidget(client);
    // The find shortcut is a window action, so it works anywhere in the frame. It opens the find
    // bar only while the HTML view (index 0) is active.
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        if (activeView == 0) {
            findBar->Open();
        }
    });
    addAction(find);
}

void CMainFrame::CreateStatusBar() {
    // The object names are the numeric pane ids. The link pane stretches with factor 1 and may
    // shrink to one pixel, so a long link text does not widen the window. The title pane stays at
    // the right as a permanent widget.
    linkPane = new QLabel(base::LoadString(base::IDS_STATUS_LINK_PANE), this);
    titlePane = new QLabel(base::LoadString(base::IDS_STATUS_TITLE_PANE), this);
    linkPane->setObjectName(QString::number(base::ID_STATUS_LINK_PANE));
    titlePane->setObjectName(QString::number(base::ID_STATUS_TITLE_PANE));
    linkPane->setMinimumWidth(1);
    statusBar()->addWidget(linkPane, 1);
    statusBar()->addPermanentWidget(titlePane);
}

void CMainFrame::CreateAreaBar(int width) {
    areaDock = new QDockWidget(base::LoadString(base::IDS_AREA_BAR_CAPTION), this);
    areaDock->setObjectName(QString::number(base::ID_AREA_BAR));
    areaDock->setAccessibleName(base::LoadString(base::IDS_AREA_BAR_PANE));
    // Resizable, but it neither floats nor closes.
    areaDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // Only the left edge is allowed, and with no features set the bar cannot float, close or move
    // to another side.
    areaDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    // The outlook bar receives a factory for its calendar page, which builds the page under
    // whatever parent the bar passes in.
    areaBar =
        new COutlookBar([](QWidget* parent) { return new CCalendarBar(parent); }, *this, areaDock);
    areaDock->setWidget(areaBar);
    addDockWidget(Qt::LeftDockWidgetArea, areaDock);
    // The width comes from the setting that closeEvent wrote at the end of the last run.
    resizeDocks({areaDock}, {width}, Qt::Horizontal);
    areaBar->SetAnimation(settings::Read(settings::kOutlookAnimation) != 0);
    // The ribbon's navigation font text is parsed as a decimal; a result of 0 keeps the system
    // font size.
    SetButtonFont(base::ReadDecimal(ribbonBar->NavFontSize()));
    connect(areaBar, &COutlookBar::activeTabChanged, this, [this](int tab) {
        if (document) {
            document->OnAreaTabChanged(tab);
        }
    });
}

void CMainFrame::CreateSecondView() {
    // views[0] is set only here, so a second call returns at once.
    if (views[0]) {
        return;
    }
    // Resetting activeView to 0 keeps the HTML view shown while the table view is added behind it
    // in the stack.
    activeView = 0;
    views[0] = htmlView;
    tableView = new CView1(*this, *this, viewStack);
    viewStack->addWidget(tableView);
    views[1] = tableView;
    tableView->SetDocument(document);
    // A change in the table's row count re-evaluates the save command.
    connect(tableView, &CView1::rowCountChanged, this, &CMainFrame::UpdateSaveCommand);
    tableView->OnUpdate();
}

void CMainFrame::AnnounceActiveTab() {
    // -1 means there is no active tab. For example, with tab 3 and a tabOffset of 1, area is 2 and
    // indexes trees[2]. A tab below the offset gives a negative area, and no tree gets the focus.
    const int tab = areaBar->ActiveTab();
    if (tab == -1 || !document) {
        return;
    }
    areaBar->SetActiveTab(tab);
    document->OnAreaTabChanged(tab);
    const qsizetype area = tab - document->Portal().areas.tabOffset;
    const config::CTreeCtrlArray& trees = document->Portal().areas.trees;
    if (area >= 0 && area < static_cast<qsizetype>(trees.size()) &&
        trees[static_cast<size_t>(area)]->window) {
        trees[static_cast<size_t>(area)]->window->SetFocus();
    }
}

void CMainFrame::SelectView(int index) {
    // Only index 0 or 1 is accepted, and only when that view exists and is not already active.
    // Before CreateSecondView every entry of views is null, so every call returns here.
    if (index < 0 || index > 1 || !views[static_cast<size_t>(index)] || index == activeView) {
        return;
    }
    activeView = index;
    viewStack->setCurrentWidget(views[static_cast<size_t>(index)]);
    UpdateCommandStates();
}

bool CMainFrame::SelectViewForTarget(const QString& target) {
    // The part before any '#' is trimmed and compared without letter case. For example,
    // "View1#top" becomes "View1", which is a database page.
    const QString text = base::Trim(QStringView(target).left(target.indexOf(u'#')));
    const bool databasePage = base::EqualsNoCase(text, u"View1");
    // For a database page before the table view exists, SelectView(1) returns at once and
    // activeView stays 0. Even so, false is returned.
    SelectView(databasePage ? 1 : 0);
    // A database page is never shown in the HTML view, also while the table view is missing.
    return !databasePage && activeView == 0;
}

void CMainFrame::ApplyLook(int id) {
    // Override cursors stack, so the restore at the end must match this set, including when the
    // look is applied during construction.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    appLook = id;
    const LookInfo look = LookOf(id);
    // Rounded tabs and animated docking are only switched on here. A later look without these
    // flags does not switch them off.
    if (look.threeDimensionalTabs) {
        setTabShape(QTabWidget::Rounded);
    }
    ApplyApplicationLook(id);
    if (look.smartDocking) {
        setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    }
    RefreshColours();
    repaint();
    // The chosen look is written on every apply, including the apply in the constructor.
    settings::Write(settings::kApplicationLook, appLook);
    UpdateCommandStates();
    QApplication::restoreOverrideCursor();
}

void CMainFrame::RefreshColours() {
    const quint32 colour = StyleBackgroundColour();
    if (logWindow) {
        logWindow->SetBackgroundColour(colour, true);
    }
    if (searchWindow) {
        searchWindow->SetBackgroundColour(colour, true);
    }
    // tableView exists whenever activeView is 1, because SelectView switches only to a view that
    // exists.
    if (activeView == 1) {
        tableView->RefreshBackground();
    }
    if (!document) {
        return;
    }
    // Every area tree that has a window takes the new colour; the current page is then shown
    // again.
    for (const auto& tree : document->Portal().areas.trees) {
        if (tree->window) {
            tree->window->SetBackgroundColour(colour);
        }
    }
    InitialUpdateFrame();
}

void CMainFrame::ApplyNavFontSize(const QString& text) {
    // The text is stored exactly as typed, before it is parsed. For example, "14" gives 14 pixels,
    // which goes to every tree window, to the areas' stored size and to the tab buttons.
    settings::Write(settings::kNavFontSize, text);
    const int pixels = base::ReadDecimal(text);
    // Without a document only the setting and the tab-button font change.
    if (document) {
        for (const auto& tree : document->Portal().areas.trees) {
            if (tree->window) {
                tree->window->SetFontPixelSize(pixels);
            }
        }
        document->Portal().areas.navFontSize = pixels;
    }
    SetButtonFont(pixels);
}

// The standard GUI font at the navigation font size; 0 keeps the system's size.
void CMainFrame::SetButtonFont(int pixels) {
    // Starting again from the application font each time lets a later 0 return to the system size.
    areaButtonFont = QApplication::font();
    if (pixels > 0) {
        areaButtonFont.setPixelSize(pixels);
    }
    areaBar->SetButtonFont(areaButtonFont);
}

QString CMainFrame::StatusText() const {
    return linkPane->text();
}

QString CMainFrame::TitlePaneText() const {
    return titlePane->text();
}

// A query still running ends before the next page is shown.
void CMainFrame::InitialUpdateFrame() {
    if (tableView) {
        // The query is cancelled before the HTML page is shown, and the table view updates only
        // afterwards.
        tableView->CancelQuery();
    }
    htmlView->ShowPage();
    if (tableView) {
        tableView->OnUpdate();
    }
    UpdateHistoryCommands();
}

void CMainFrame::ShowBlankPage() {
    if (tableView) {
        tableView->CancelQuery();
    }
    htmlView->ShowBlankPage();
    UpdateHistoryCommands();
}

config::AreaBar& CMainFrame::GetAreaBar() {
    return *areaBar;
}

config::StatisticsFileTarget* CMainFrame::GetStatisticsRecorder() {
    return &callStatistics;
}

const pagegen::StyleColourProvider& CMainFrame::GetStyleColour() const {
    return *this;
}

quint32 CMainFrame::StyleBackgroundColour() const {
    return ui::StyleBackgroundColour();
}

QPointF CMainFrame::ShownScrollPosition() const {
    return htmlView->ShownScrollPosition();
}

app::HistoryList* CMainFrame::GetHistoryList() {
    return &ribbonBar->HistoryList();
}

void CMainFrame::SetWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}

void CMainFrame::SetStatusText(const QString& text) {
    SetPaneText(*linkPane, text);
}

void CMainFrame::SetTitlePane(const QString& text) {
    SetPaneText(*titlePane, text);
}

void CMainFrame::HistoryChanged() {
    UpdateHistoryCommands();
}

links::ViewerWindow& CMainFrame::Viewer() {
    return *this;
}

void CMainFrame::PostCloseRequest() {
    // The close is queued, so it runs after the current event handling rather than inside the
    // caller.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

config::CMyTreeCtrl* CMainFrame::TreeOf(const NavigationTree& tree) const {
    if (!document) {
        return nullptr;
    }
    for (const auto& area : document->Portal().areas.trees) {
        // Areas are matched by comparing the address of each area's window with the tree widget.
        // There is no match when no area holds that tree or no document is set.
        if (area->window.get() == static_cast<const config::TreeWindow*>(&tree)) {
            return area.get();
        }
    }
    return nullptr;
}

void CMainFrame::OnTreeItemActivated(NavigationTree& tree, config::TreeItemHandle item,
                                     qsizetype itemData) {
    if (config::CMyTreeCtrl* area = TreeOf(tree)) {
        config::ActivateItem(*area, item, itemData, *document);
    }
}

QString CMainFrame::TreeItemTooltip(NavigationTree& tree, qsizetype itemData) {
    const config::CMyTreeCtrl* area = TreeOf(tree);
    // The info-tip length limit is passed along with the areas; an unknown tree gives an empty
    // tip.
    return area ? config::ItemTooltip(document->Portal().areas, *area, itemData, kInfoTipLength)
                : QString();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The area width and window placement are stored before any open search dialog is rejected and
    // the close is accepted.
    settings::Write(settings::kAreaBarWidth, areaDock->width());
    StoreWindowPlacement(*this);
    if (searchWindow) {
        searchWindow->reject();
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; other drags are ignored.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

// Only the first file counts; it is shown as a page, never opened as a start file.
void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !document) {
        return;
    }
    event->acceptProposedAction();
    // A local file becomes its local path; any other URL keeps its full string form.
    const QString path =
        urls.first().isLocalFile() ? urls.first().toLocalFile() : urls.first().toString();
    setWindowTitle(path);
    // Shift held at the moment of the drop requests the file as it is; without Shift the path is
    // requested as a page.
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        document->RequestFileAsIs(path);
    } else {
        document->RequestPage(path);
    }
}

} // namespace morvek::ui
