#pragma once

#include "app/document_frame.h"
#include "links/link_dispatch.h"
#include "pagegen/style_colour.h"
#include "statistics/aufruf_statistik.h"
#include "ui/browser/view_frame.h"
#include "ui/dialogs/dlg_debug.h"
#include "ui/dialogs/dlg_suchen.h"
#include "ui/frame/show_xml.h"
#include "ui/looks/application_look.h"
#include "ui/navigation/outlook_bar.h"
#include "ui/navigation/tree_events.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QDockWidget;
class QLabel;
class QStackedWidget;

namespace morvek::config {
struct CStartContext;
struct CMyTreeCtrl;
} // namespace morvek::config

namespace morvek::update {
class CMyCommWndParent;
class OfflineCheck;
} // namespace morvek::update

namespace morvek::ui {

class CMainRibbon;
class CMorvekView;
class CView1;
class FindBar;

// The program's only top-level window: the ribbon, the area bar on the left, the view in the
// middle and the status bar with its two panes.
class CMainFrame final : public QMainWindow,
                         public app::DocumentFrame,
                         public ViewFrame,
                         public links::ViewerWindow,
                         public TreeEvents,
                         public SearchHitPages,
                         public pagegen::StyleColourProvider {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMainFrame)

public:
    // The start context outlives the frame; its user mode and Shift state shape the ribbon.
    explicit CMainFrame(config::CStartContext& context);
    ~CMainFrame() override;

    // The one document, once it exists.
    void SetDocument(app::CMorvekDoc* document);
    // The hidden table view of database pages; until it exists only the HTML view is shown.
    void CreateSecondView();
    // Makes the area bar's active tab active again and announces it, so that its tree loads
    // and the page of its first item is shown; the tree gets the keyboard focus.
    void AnnounceActiveTab();

    void SelectView(int index);
    void ApplyLook(int id);
    void RefreshColours();
    // The navigation font size as typed: stored, and applied to the trees and tab buttons.
    void ApplyNavFontSize(const QString& text);

    int AppLook() const { return appLook; }
    CMainRibbon& Ribbon() const { return *ribbonBar; }
    CMorvekView& HtmlView() const { return *htmlView; }
    // The table view of database pages, once CreateSecondView made it.
    CView1* TableView() const { return tableView; }
    FindBar& FindOnPage() const { return *findBar; }
    COutlookBar& OutlookBar() const { return *areaBar; }
    QString StatusText() const;
    QString TitlePaneText() const;
    const CShowXMLArray& XmlFiles() const { return xmlFiles; }
    // The log window while it is open.
    CDlgDebug* LogWindow() const { return logWindow; }

    // Opens the active XML file of command id (base::ID_XML_FILE_FIRST and up) with its associated
    // program.
    void OpenXmlFile(int id);
    // The modeless log window: created on first use, else shown again.
    void ShowLogWindow();
    // The search dialog while it is open.
    CDlgSuchen* SearchWindow() const { return searchWindow; }
    // The modeless search dialog, while a start file is open: created on first use, else
    // shown again.
    void ShowSearchWindow();
    void ShowAboutBox();
    // The customize dialog; after OK the current page is shown again.
    void Customize();
    // The statistics viewer on the file the call recorder writes to.
    void ShowStatistics();
    // The environment variables of the document and the process.
    void ShowEnvironment();
    // The icons an area or a tree item can name.
    void ShowIconGallery();

    // DocumentFrame
    void InitialUpdateFrame() override;
    void ShowBlankPage() override;
    void DocumentReset() override;
    config::AreaBar& GetAreaBar() override;
    config::StatisticsFileTarget* GetStatisticsRecorder() override;
    const pagegen::StyleColourProvider& GetStyleColour() const override;
    app::HistoryList* GetHistoryList() override;
    void HistoryChanged() override;
    QPointF ShownScrollPosition() const override;

    // ViewFrame
    bool SelectViewForTarget(const QString& target) override;
    void SetWindowCaption(const QString& caption) override;
    void SetStatusText(const QString& text) override;
    void SetTitlePane(const QString& text) override;
    void FillXmlMenu() override;
    links::ViewerWindow& Viewer() override;
    QList<QAction*> HistoryCommands() override;

    // ViewerWindow
    void PostCloseRequest() override;

    // StyleColourProvider: the current look's face colour for the pages.
    quint32 StyleBackgroundColour() const override;

    // TreeEvents
    void OnTreeItemActivated(NavigationTree& tree, config::TreeItemHandle item,
                             qsizetype itemData) override;
    QString TreeItemTooltip(NavigationTree& tree, qsizetype itemData) override;

    // SearchHitPages
    void ShowPageHit(const search::SearchHit& hit, const QString& term) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateViews();
    void CreateStatusBar();
    void CreateAreaBar(int width);
    void ConnectCommands();
    void ConnectFileCommands();
    void ConnectViewCommands();
    void ConnectLookCommands();
    void ConnectHistoryCommands();
    void ConnectToolCommands();
    void DisableSelectAll();
    void ConnectUpdateCommand();
    void UpdateUpdateCommand();
    void UpdateCommandStates();
    void UpdateHistoryCommands();
    void AddXmlFile(const QString& path);
    void ShowTagDescription();
    void OpenStartFile();
    void ApplyTextSize(int position);
    void ApplyOpticalZoom(int percent);
    void SaveAs();
    void UpdateSaveCommand();
    config::CMyTreeCtrl* TreeOf(const NavigationTree& tree) const;
    config::CMyTreeCtrl* ActiveArea() const;
    void HighlightOnNextPage(const QString& term);
    void SetButtonFont(int pixels);

    config::CStartContext& startContext;
    app::CMorvekDoc* document = nullptr;
    int appLook;
    bool threeDimensionalTabs = false;
    CMainRibbon* ribbonBar = nullptr;
    QLabel* linkPane = nullptr;
    QLabel* titlePane = nullptr;
    QStackedWidget* viewStack = nullptr;
    CMorvekView* htmlView = nullptr;
    CView1* tableView = nullptr;
    FindBar* findBar = nullptr;
    std::array<QWidget*, 2> views{};
    int activeView = 0;
    QDockWidget* areaDock = nullptr;
    COutlookBar* areaBar = nullptr;
    statistics::CAufrufStatistik callStatistics;
    QFont areaButtonFont;
    CShowXMLArray xmlFiles;
    QPointer<CDlgDebug> logWindow;
    QPointer<CDlgSuchen> searchWindow;
    QMetaObject::Connection pendingHighlight;
    update::CMyCommWndParent* commWindow = nullptr;
    update::OfflineCheck* offlineCheck = nullptr;
};

} // namespace morvek::ui
