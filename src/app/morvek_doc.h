#pragma once

#include "app/history.h"
#include "config/page_requester.h"
#include "config/portal.h"
#include "pagegen/page_context.h"
#include "pagegen/page_counter.h"
#include "pagegen/program_table.h"
#include "search/cache_builder.h"
#include "search/suchen_data.h"

#include <QString>
#include <optional>

namespace morvek::config {
struct CStartContext;
}

namespace morvek::app {

class DocumentFrame;

// Where the HTML view navigates for the page requested last.
struct PageTarget {
    int resource = 0; // an HTML resource of the program; 0 for a file
    QString address;  // the generated page, or the file shown as it is
};

// The one document: everything that belongs to the opened start file, and the road of a
// page: which page the views show, its conversion, and what a completed navigation leaves
// in the page history and the call statistics.
class CMorvekDoc final : public config::PageRequester {
public:
    // The start context (the application's) and the frame outlive the document.
    CMorvekDoc(config::CStartContext& startContext, DocumentFrame& mainFrame);
    // Takes the area tabs out of the bar before their tree windows go.
    ~CMorvekDoc() override;
    CMorvekDoc(const CMorvekDoc&) = delete;
    CMorvekDoc& operator=(const CMorvekDoc&) = delete;

    // Opens a start file: clears what belonged to the previous one, completes the start
    // context, loads the start and global files and shows the first area's first page.
    // False only when the file cannot be opened (the error has been shown).
    bool OnOpenDocument(const QString& path);
    // Empties the document.
    bool OnNewDocument();

    // The requests of a page: each empties the page state, takes the page as the current
    // one and lets the frame's views show it.
    // A page file, converted (the trees, dropped files).
    void RequestPage(const QString& path) override;
    // A file shown as it is, without conversion (a file dropped with Shift).
    void RequestFileAsIs(const QString& path);
    // An HTML resource of the program instead of a page (the short tag description),
    // named by its title.
    void RequestResourcePage(int resource, const QString& title);
    // A page the history shows again, as it is when asIs; its completion makes no visit and
    // records no call.
    void RequestHistoryPage(const QString& path, bool asIs);

    // The HTML view's part. Converts the current page file (or takes the file or resource as
    // it is) and notes it as the XML page shown; nothing when the conversion failed, whose
    // errors have been shown.
    std::optional<PageTarget> PreparePage();
    // Another view than the HTML view shows the current page: its name stands for the XML
    // page in the list of files behind what is shown.
    void NoteShownXmlPage(const QString& name);
    // The current page will not complete (no page, the other view, a failed load): the next
    // completed navigation is an ordinary visit again.
    void PageNotShown();
    // A navigation of the HTML view completed at address (the portal's text form) with the
    // page's title: logs the title and, unless the history asked for the page or it is a
    // resource page, records the call and a new history entry. True when the history asked
    // for the page.
    bool CompleteNavigation(const QString& address, const QString& title);

    // The area bar reports a newly active tab: the area's tree is loaded and its first
    // item's page shown.
    void OnAreaTabChanged(int tab);
    // The tree of the active area, as the history brings an area back.
    void SetCurrentTreeFile(const QString& treeFile);

    // What page generation needs to convert one of this document's pages.
    pagegen::PageContext MakePageContext();
    // What building the search cache reads: the start and global file with the variables.
    search::SearchSources MakeSearchSources() const;
    // The texts of the portal's files as the search reads them; empty until a search builds it.
    search::CSuchenDataArray& SearchCache() { return searchCache; }
    const search::CSuchenDataArray& SearchCache() const { return searchCache; }
    // Deletes all entries of the search cache.
    void ClearSearchCache();

    DocumentFrame& Frame() const { return frame; }
    config::CStartContext& Context() const { return context; }
    config::CPortal& Portal() { return portal; }
    const config::CPortal& Portal() const { return portal; }
    const pagegen::ProgramTable& Programs() const { return programTable; }
    CHistory& History() { return history; }
    const CHistory& History() const { return history; }

    const QString& StartFile() const { return startFile; }
    const QString& CurrentTreeFile() const { return currentTreeFile; }
    const QString& CurrentPageFile() const { return currentPageFile; }
    // The page file behind what is shown; empty after a file shown as it is.
    const QString& ShownXmlPage() const { return shownXmlPage; }
    // The title of the page shown last.
    const QString& PageTitle() const { return pageTitle; }
    // True from a request of the history until its navigation ends.
    bool FromHistory() const { return fromHistory; }

private:
    // Empties the page state before a new page is set.
    void DeleteContents();
    void Request(const QString& path);
    void ClearPortal();
    void CompleteStartContext(const QString& folder);
    void ShowAreas();
    std::optional<quint32> PageColour() const;
    void RecordVisit(const QString& address, const QString& title);

    config::CStartContext& context;
    config::CPortal portal;
    pagegen::ProgramTable programTable;
    pagegen::PageCounter pageCounter;

    QString startFile;
    QString currentTreeFile;
    QString currentPageFile;
    QString shownXmlPage;
    QString pageTitle;
    bool showAsIs = false;
    int resourcePage = 0;
    bool fromHistory = false;
    bool busy = false; // while an empty document is set up
    CHistory history{*this};
    search::CSuchenDataArray searchCache;

    DocumentFrame& frame;
};

} // namespace morvek::app
