/*
 * Opening a start file clears what the previous one left, defines the root, drive and server
 * variables, loads the start file and gives every area a tab whose activation loads its tree and
 * shows its first page. Each page request goes through DeleteContents and Request, which store the
 * page file and make the frame refresh its views. The HTML view then calls PreparePage to get the
 * address to show, and CompleteNavigation once loading has ended. RequestHistoryPage sets
 * fromHistory, and CompleteNavigation or PageNotShown clears it, so each history request can
 * suppress at most one completion.
 */
#include "app/morvek_doc.h"

#include "app/document_frame.h"
#include "app/start_location.h"
#include "base/ascii.h"
#include "base/log.h"
#include "base/string_table.h"
#include "base/template_text.h"
#include "config/area_bar.h"
#include "config/navigation.h"
#include "config/office_variables.h"
#include "config/start_file.h"
#include "config/statistics_target.h"
#include "config/tree_file.h"
#include "pagegen/page_converter.h"
#include "pagegen/style_colour.h"
#include "platform/file_access.h"
#include "platform/host.h"
#include "platform/portal_path.h"
#include "platform/program_settings.h"

#include <QFile>
#include <memory>
#include <utility>

namespace morvek::app {
namespace {

// Opens the file for reading only as a test. A failure is shown through ReportFileError before
// false is returned, so callers only have to stop.
bool CanOpen(const QString& path) {
    QFile file;
    const int error = platform::OpenPortalFile(path, QIODevice::ReadOnly, file);
    if (error != 0) {
        platform::ReportFileError(error, path);
    }
    return error == 0;
}

// Any nonzero setting value counts as visible.
bool CalendarTabVisible() {
    return platform::settings::Read(platform::settings::kCalendarTab) != 0;
}

} // namespace

CMorvekDoc::CMorvekDoc(config::CStartContext& startContext, DocumentFrame& mainFrame)
    : context(startContext), portal(startContext), frame(mainFrame) {}

CMorvekDoc::~CMorvekDoc() {
    frame.GetAreaBar().RemoveAllTabs();
}

bool CMorvekDoc::OnOpenDocument(const QString& path) {
    // Opened by its full path, as the platform hands a document over: a relative or unclean
    // path would leave "." and ".." in the portal's root variable and in every path below it.
    const QString fullPath = platform::FullPath(path);
    // Checked before DeleteContents and ClearPortal, so a start file that cannot be opened leaves
    // the portal shown now as it is.
    if (!CanOpen(fullPath)) {
        return false;
    }
    DeleteContents();
    base::AppendLog(base::FillTemplate(u"Startdatei: %s", {fullPath}));
    startFile = fullPath;
    // Removes every tab and variable first, so the calendar tab added next becomes the bar's first
    // tab.
    ClearPortal();
    frame.GetAreaBar().AddCalendarTab(base::LoadString(base::IDS_CALENDAR), CalendarTabVisible());
    config::DefineOfficeVariables(portal.variables);
    const QString folder = platform::WithoutTrailingSeparators(platform::FolderOfPath(fullPath));
    portal.variables.SetVariable(QStringLiteral("ZORV_Root"), folder, true);
    // CompleteStartContext fills startDrive and serverName, so the two variables below must be set
    // after it.
    CompleteStartContext(folder);
    portal.variables.SetVariable(QStringLiteral("ZORV_StartLW"), context.startDrive, true);
    portal.variables.SetVariable(QStringLiteral("ZORV_Server"), context.serverName, true);
    portal.statistics = frame.GetStatisticsRecorder();
    // Zero only while the start file loads; ShowAreas sets the real offset once the area tabs
    // exist.
    portal.areas.tabOffset = 0;
    config::LoadStartFile(portal, fullPath, &frame.GetAreaBar());
    ShowAreas();
    return true;
}

bool CMorvekDoc::OnNewDocument() {
    DeleteContents();
    // While busy, OnAreaTabChanged ignores every tab change, including any reported while
    // ClearPortal removes the tabs.
    busy = true;
    startFile.clear();
    history.Clear();
    ClearPortal();
    // Drops a server found at an earlier opening and falls back to the one given on the command
    // line.
    context.serverName = context.serverFromCommandLine;
    frame.ShowBlankPage();
    busy = false;
    return true;
}

void CMorvekDoc::DeleteContents() {
    // Only the page mode is reset. fromHistory is left alone, because RequestHistoryPage sets it
    // after this call.
    showAsIs = false;
    resourcePage = 0;
    programTable.Clear();
}

void CMorvekDoc::RequestPage(const QString& path) {
    DeleteContents();
    Request(path);
}

void CMorvekDoc::RequestFileAsIs(const QString& path) {
    DeleteContents();
    showAsIs = true;
    Request(path);
}

void CMorvekDoc::RequestResourcePage(int resource, const QString& title) {
    DeleteContents();
    resourcePage = resource;
    Request(title);
}

void CMorvekDoc::RequestHistoryPage(const QString& path, bool asIs) {
    DeleteContents();
    showAsIs = asIs;
    fromHistory = true;
    Request(path);
}

void CMorvekDoc::Request(const QString& path) {
    // Must be set before InitialUpdateFrame, because the views read the current page file while
    // they update.
    currentPageFile = path;
    frame.InitialUpdateFrame();
}

std::optional<PageTarget> CMorvekDoc::PreparePage() {
    shownXmlPage.clear();
    if (resourcePage != 0) {
        // A resource request stored its title in currentPageFile, so that title stands for the XML
        // page. For example, resource 5 gives PageTarget{5, {}}.
        shownXmlPage = currentPageFile;
        return PageTarget{resourcePage, {}};
    }
    if (showAsIs) {
        // shownXmlPage stays empty here: a file shown as it is has no page file behind it.
        return PageTarget{0, currentPageFile};
    }
    pagegen::PageContext pageContext = MakePageContext();
    const std::optional<QString> target = pagegen::ConvertPage(pageContext, currentPageFile);
    // A failed conversion and an empty result are treated alike, and shownXmlPage stays empty.
    if (!target || target->isEmpty()) {
        return std::nullopt;
    }
    shownXmlPage = currentPageFile;
    return PageTarget{0, *target};
}

void CMorvekDoc::NoteShownXmlPage(const QString& name) {
    shownXmlPage = name;
}

// A history request whose page never completes must not swallow the next visit.
void CMorvekDoc::PageNotShown() {
    fromHistory = false;
}

bool CMorvekDoc::CompleteNavigation(const QString& address, const QString& title) {
    // Reads and clears the flag in one step, so the next completion counts as a visit again.
    const bool requestedByHistory = std::exchange(fromHistory, false);
    // Addresses starting with "res:" in any letter case are resource pages and never become
    // visits. The title below is still logged and kept for history and resource navigations.
    const bool visit = !requestedByHistory && !base::StartsWithNoCase(address, u"res:");
    if (visit) {
        if (config::StatisticsFileTarget* recorder = frame.GetStatisticsRecorder()) {
            recorder->RecordCall(currentPageFile);
        }
    }
    base::AppendLog(base::FillTemplate(u"Dokumenttitel: \"%s\"", {title}));
    pageTitle = title;
    if (visit) {
        RecordVisit(address, title);
    }
    return requestedByHistory;
}

void CMorvekDoc::RecordVisit(const QString& address, const QString& title) {
    auto entry = std::make_unique<CHistoryData>();
    entry->shownAddress = address;
    entry->visitedPage = currentPageFile;
    entry->title = title;
    history.AddVisit(std::move(entry));
    // The ribbon list is rebuilt before the frame hears of the change, so it already shows the new
    // entry.
    history.FillHistoryList();
    frame.HistoryChanged();
}

void CMorvekDoc::SetCurrentTreeFile(const QString& treeFile) {
    currentTreeFile = treeFile;
}

void CMorvekDoc::OnAreaTabChanged(int tab) {
    // -1 means no active tab.
    if (tab == -1 || busy) {
        return;
    }
    config::CMyTreeCtrl* tree = config::LoadTree(portal, tab);
    if (!tree) {
        return;
    }
    base::AppendLog(base::FillTemplate(u"\r\nTreedatei: %s", {tree->treeFile}));
    currentTreeFile = tree->treeFile;
    // The document itself is passed as the requester, so activating the first root item comes back
    // as a page request.
    config::ExpandAndActivate(*tree, config::FirstRootItem(*tree), *this);
}

pagegen::PageContext CMorvekDoc::MakePageContext() {
    // Built anew for each page, so the colour and the program table are the current ones.
    return pagegen::PageContext{portal.variables,
                                portal.rights,
                                programTable,
                                pageCounter,
                                context.tempFolder,
                                PageColour(),
                                {}};
}

search::SearchSources CMorvekDoc::MakeSearchSources() const {
    return search::SearchSources{startFile, portal.globalFile, portal.variables};
}

void CMorvekDoc::ClearSearchCache() {
    searchCache.clear();
}

// Read anew for every page, so that a change of the customize dialog applies to the next page.
std::optional<quint32> CMorvekDoc::PageColour() const {
    if (!platform::settings::PagesTakeLookColour()) {
        return std::nullopt;
    }
    return frame.GetStyleColour().StyleBackgroundColour();
}

// What the previous start file defined; variables it put into the process environment stay
// there.
void CMorvekDoc::ClearPortal() {
    ClearSearchCache();
    // The area tabs leave the bar and the history forgets its area positions before portal.areas
    // is cleared.
    frame.DocumentReset();
    portal.globalFile.clear();
    currentTreeFile.clear();
    currentPageFile.clear();
    portal.variables.Clear();
    portal.rights.Clear();
    frame.GetAreaBar().RemoveAllTabs();
    history.ForgetAreaPositions();
    portal.areas.Clear();
}

// A server or user given on the command line, or found at an earlier opening, is kept.
void CMorvekDoc::CompleteStartContext(const QString& folder) {
    // The drive fields are always replaced. The server and user are filled only when empty.
    const CStartLocation location = GetStartLocation(folder);
    context.startDrive = location.startDrive;
    context.driveTypeName = location.driveTypeName;
    context.driveMapping = location.driveMapping;
    if (context.serverName.isEmpty()) {
        context.serverName = base::ToUpperAscii(location.serverName);
    }
    if (context.userName.isEmpty()) {
        context.userName = base::ToUpperAscii(platform::CurrentHost().system->LoginName());
    }
    // Upper-cased even when it came from the location, so later comparisons see one letter case.
    context.driveTypeName = base::ToUpperAscii(context.driveTypeName);
}

// One tab per area whose window can be created, after the calendar; the first area's tab
// is made active and announced, which shows its first page.
void CMorvekDoc::ShowAreas() {
    config::AreaBar& areaBar = frame.GetAreaBar();
    // The tab count before any area is added, so with only the calendar tab this is 1. Example:
    // with three areas of which one window fails, tabs 1 and 2 are added and tabOffset becomes 1.
    const int firstAreaTab = areaBar.TabCount();
    const quint32 colour = frame.GetStyleColour().StyleBackgroundColour();
    for (qsizetype i = 0; i < static_cast<qsizetype>(portal.areas.trees.size()); ++i) {
        // An area whose window cannot be created gets no tab.
        if (config::TreeWindow* window = config::CreateAreaTree(portal.areas, i)) {
            const config::CMyTreeCtrl& area = *portal.areas.trees[static_cast<size_t>(i)];
            areaBar.AddAreaTab(*window, area.areaName, area.areaIcon);
            window->SetBackgroundColour(colour);
        }
    }
    portal.areas.tabOffset = firstAreaTab;
    if (areaBar.TabCount() > firstAreaTab) {
        areaBar.SetActiveTab(firstAreaTab);
        // Called directly rather than left to a report from the bar, so the first page is shown
        // even if SetActiveTab announces nothing.
        OnAreaTabChanged(firstAreaTab);
    }
}

} // namespace morvek::app
