/*
 * Tests the document's navigation history: each completed visit becomes an entry, back, forward
 * and the history list ask for earlier pages again, marked as coming from the history, and
 * generated files go with the entries that own them. HistoryFrame notes every page the document
 * tells its views to show, together with the history flag at that moment, and hands out ListDouble
 * as the history list. The fixture's Visit imitates a whole visit: RequestPage first, then
 * Complete, which plays the browser and reports the finished address through CompleteNavigation.
 * PortalHistoryTest opens a fixture portal first, so its entries also carry a tab and a tree item.
 */
#include "app/document_frame.h"
#include "app/history.h"
#include "app/morvek_doc.h"
#include "config/memory_tree.h"
#include "config/navigation.h"
#include "config/start_context.h"
#include "pagegen/style_colour.h"
#include "support/fake_host.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

// Keeps the list's items in memory so tests can read the texts, the entry pointers and the
// selection; a selection of -1 means none, and SelectedData then returns nullptr.
class ListDouble final : public HistoryList {
public:
    // The entry pointer is not owned; tests compare it with the history's own entries, as at the
    // end of the listing test.
    struct Item {
        QString text;
        const CHistoryData* entry;
    };
    // The selection is reset as well, so SelectedData cannot index a list that has just been
    // emptied.
    void Clear() override {
        items.clear();
        selected = -1;
    }
    int Count() const override { return static_cast<int>(items.size()); }
    // The index must lie in 0 to Count() - 1; there is no check.
    QString ItemText(int index) const override { return items[index].text; }
    const CHistoryData* ItemData(int index) const override { return items[index].entry; }
    void RemoveItem(int index) override { items.removeAt(index); }
    void AddItem(const QString& text, const CHistoryData* entry) override {
        items.append({text, entry});
    }
    void SelectItem(int index) override { selected = index; }
    const CHistoryData* SelectedData() const override {
        return selected < 0 ? nullptr : items[selected].entry;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Item& item : items) {
            texts.append(item.text);
        }
        return texts;
    }

    QList<Item> items;
    int selected = -1;
};

// A look with colour 0; the history tests never look at page colours.
class NoLook final : public pagegen::StyleColourProvider {
public:
    quint32 StyleBackgroundColour() const override { return 0; }
};

// Records the pages the views were told to show and whether the history asked for them.
class HistoryFrame final : public DocumentFrame {
public:
    // fromHistory is read when the views are told to show the page, so it tells whether that
    // request came from back, forward or the list.
    struct Request {
        QString page;
        bool fromHistory;
    };
    // Needs document to be set, which the fixture's constructor does before any page is asked for.
    void InitialUpdateFrame() override {
        requests.append({document->CurrentPageFile(), document->FromHistory()});
    }
    void ShowBlankPage() override {}
    config::AreaBar& GetAreaBar() override { return areaBar; }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return nullptr; }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return look; }
    // Handing out the double is what lets the history fill and select list items that the tests
    // can then inspect.
    HistoryList* GetHistoryList() override { return &list; }

    CMorvekDoc* document = nullptr; // set once the document exists
    config::MemoryAreaBar areaBar;
    NoLook look;
    ListDouble list;
    QList<Request> requests;
};

class HistoryTest : public testing::Test {
protected:
    // The temporary folder gets a trailing slash because generated names are appended to it
    // directly; one root mount is all the host needs here.
    HistoryTest() {
        frame.document = &document;
        context.tempFolder = temp.path() + u'/';
        host.mounts.mounts = {{u"/"_s, u"/dev/vda1"_s, u"ext4"_s, false}};
    }

    CHistory& History() { return document.History(); }

    // The browser's part of a visit: the page shown now completes; a page the history asked
    // for shows the file it generated before.
    void Complete(const QString& title = {}) {
        // A page the history asks for reports its current page file as the shown address, so no
        // new file is written for it; any other visit writes a fresh empty file.
        const QString address =
            document.FromHistory() ? document.CurrentPageFile() : WriteGeneratedPage();
        document.CompleteNavigation(address, title);
    }
    QString WriteGeneratedPage() {
        // pages is incremented before use, so a test's first visit writes Datei1.htm, its second
        // Datei2.htm; the test on the eleventh visit relies on this numbering to know which files
        // must be gone.
        const QString generated = context.tempFolder + u"Datei%1.htm"_s.arg(++pages);
        QFile file(generated);
        // The file stays empty; only its existence is checked later.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return generated;
    }
    void Visit(const QString& page, const QString& title = {}) {
        document.RequestPage(page);
        Complete(title);
    }
    QString Shown() const {
        // Empty while nothing has been requested; otherwise the page of the latest request,
        // whether or not it came from the history.
        return frame.requests.isEmpty() ? QString() : frame.requests.last().page;
    }
    QStringList VisitedPages() const {
        QStringList visited;
        for (const auto& entry : document.History().Entries()) {
            visited.append(entry->visitedPage);
        }
        return visited;
    }
    // Clicks an item of the tree of a tab, as the user does, and lets its page complete.
    void ClickItem(int tab, const QString& text) {
        frame.areaBar.activeTab = tab;
        config::CMyTreeCtrl& tree =
            *document.Portal()
                 .areas.trees[static_cast<size_t>(tab - document.Portal().areas.tabOffset)];
        for (const auto& item : tree.items) {
            if (tree.window->ItemText(item->treeHandle) == text) {
                config::ExpandAndActivate(tree, item->treeHandle, document);
                Complete();
                return;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
    }

    // Members are built in declaration order, so context and frame exist before document, which is
    // built with both.
    test::FakeHost host;
    QTemporaryDir temp;
    config::CStartContext context;
    HistoryFrame frame;
    CMorvekDoc document{context, frame};
    int pages = 0;
};

// Three visits leave Current at 2; two steps back reach A, giving three visit requests plus two
// from the history, which is five. A further step back at the oldest entry adds no request.
// Forward to B adds no entry, and a new visit from B is appended after C instead of cutting C off,
// making Current 3. Going back from D shows C and selects list item 2 without a Complete.
TEST_F(HistoryTest, BackAndForwardMoveThroughTheVisitsAndANewVisitIsAddedAtTheEnd) {
    EXPECT_EQ(History().Current(), -1);
    EXPECT_FALSE(History().CanGoBack());
    EXPECT_FALSE(History().CanGoForward());
    for (const QString& page : {u"A.xml"_s, u"B.xml"_s, u"C.xml"_s}) {
        Visit(page);
    }
    EXPECT_TRUE(History().CanGoBack());
    EXPECT_FALSE(History().CanGoForward());

    History().GoBack();
    Complete();
    History().GoBack();
    Complete();
    EXPECT_EQ(Shown(), u"A.xml");
    EXPECT_TRUE(frame.requests.last().fromHistory);
    EXPECT_FALSE(History().CanGoBack());
    History().GoBack(); // at the oldest entry nothing happens
    EXPECT_EQ(frame.requests.size(), 5);

    History().GoForward();
    Complete();
    EXPECT_EQ(Shown(), u"B.xml");
    EXPECT_EQ(VisitedPages(), QStringList({u"A.xml"_s, u"B.xml"_s, u"C.xml"_s}))
        << "pages reached through the history are not added again";

    Visit(u"D.xml"_s);
    EXPECT_EQ(VisitedPages(), QStringList({u"A.xml"_s, u"B.xml"_s, u"C.xml"_s, u"D.xml"_s}));
    EXPECT_EQ(History().Current(), 3);
    History().GoBack();
    EXPECT_EQ(Shown(), u"C.xml");
    EXPECT_EQ(frame.list.selected, 2);
}

// Twelve visits against a limit of ten entries drop S1 and S2 together with Datei1.htm and
// Datei2.htm, while Datei3.htm of S3 remains. A new document then empties the history and leaves
// no file in the temporary folder.
TEST_F(HistoryTest, TheEleventhVisitDestroysTheOldestWithItsGeneratedFile) {
    for (int i = 1; i <= 12; ++i) {
        Visit(u"S%1.xml"_s.arg(i));
    }
    ASSERT_EQ(History().Count(), 10);
    EXPECT_EQ(VisitedPages().first(), u"S3.xml");
    EXPECT_EQ(History().Current(), 9);
    EXPECT_FALSE(QFile::exists(context.tempFolder + u"Datei1.htm"_s));
    EXPECT_FALSE(QFile::exists(context.tempFolder + u"Datei2.htm"_s));
    EXPECT_TRUE(QFile::exists(context.tempFolder + u"Datei3.htm"_s));
    History().GoBack();
    EXPECT_EQ(Shown(), u"S11.xml");

    document.OnNewDocument();
    EXPECT_EQ(History().Count(), 0);
    EXPECT_EQ(History().Current(), -1);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
}

// The entry's address lies outside the temporary folder, so clearing the history must leave the
// file where it is.
TEST_F(HistoryTest, AddressesOutsideTheTemporaryFolderAreNeverDeleted) {
    QTemporaryDir elsewhere;
    const QString page = elsewhere.filePath(u"Eigen.htm"_s);
    QFile(page).open(QIODevice::WriteOnly);
    auto entry = std::make_unique<CHistoryData>();
    entry->shownAddress = page;
    History().AddVisit(std::move(entry));
    History().Clear();
    EXPECT_TRUE(QFile::exists(page));
}

// Four visits: A and B on tab Technik, A again with the same title, then A on Kalender. The second
// Technik visit of A has the same text as the first, so only one item remains for both: three
// items for four entries. Item 1 points at entry 2, and the newest item, 2, is selected.
TEST_F(HistoryTest, EachTextIsListedOnceAtItsNewestVisit) {
    frame.areaBar.tabs = {{u"Kalender"_s}, {u"Technik"_s}};
    frame.areaBar.activeTab = 1;
    Visit(u"C:\\Seiten\\A.xml"_s, u"Erste"_s);
    Visit(u"C:\\Seiten\\B.xml"_s);
    Visit(u"C:\\Seiten\\A.xml"_s, u"Erste"_s);
    frame.areaBar.activeTab = 0;
    Visit(u"C:\\Seiten\\A.xml"_s, u"Erste"_s);
    EXPECT_EQ(frame.list.Texts(),
              QStringList({u"[Technik] - B.xml"_s, u"[Technik] - A.xml  (Erste)"_s,
                           u"[Kalender] - A.xml  (Erste)"_s}));
    EXPECT_EQ(frame.list.selected, 2);
    EXPECT_EQ(frame.list.items[1].entry, History().Entries()[2].get());

    // Two steps back from entry 3 reach entry 1, B: list item 0 is selected and the entry's tab 1
    // is made active again.
    History().GoBack();
    History().GoBack();
    EXPECT_EQ(frame.list.selected, 0);
    EXPECT_EQ(frame.areaBar.activeTab, 1);
    // The first visit of A has no list item of its own any more: going back to it moves
    // neither the list nor the area bar.
    frame.areaBar.activeTab = 0;
    History().GoBack();
    EXPECT_EQ(Shown(), u"C:\\Seiten\\A.xml");
    EXPECT_EQ(frame.list.selected, 0);
    EXPECT_EQ(frame.areaBar.activeTab, 0);
}

// Only the part after the last backslash names the page; with a tab label and a title the text
// becomes "[label] - name  (title)", with two spaces before the title.
TEST_F(HistoryTest, ListTextsNameTabPageAndTitle) {
    CHistoryData entry;
    entry.visitedPage = u"\\\\server\\portal\\Seite.xml"_s;
    EXPECT_EQ(CHistory::EntryText(entry), u"Seite.xml");
    entry.tabLabel = u"Bereich"_s;
    entry.title = u"Titel"_s;
    EXPECT_EQ(CHistory::EntryText(entry), u"[Bereich] - Seite.xml  (Titel)");
}

// The first choice at 1000 shows A. At 1499, 499 ticks later, the same entry is ignored; at 1998
// it is ignored as well, since the ignored choice at 1499 is the one measured from and only 499
// ticks have passed. At 2498, 500 ticks after 1998, A is shown once more.
TEST_F(HistoryTest, ChoosingTheSameListEntryTwiceWithinHalfASecondShowsItOnce) {
    Visit(u"A.xml"_s);
    Visit(u"B.xml"_s);
    frame.list.selected = 0;
    host.system.ticks = 1000;
    History().GoToHistoryEntry();
    EXPECT_EQ(Shown(), u"A.xml");
    EXPECT_TRUE(frame.requests.last().fromHistory);
    EXPECT_EQ(History().Current(), 0);
    const qsizetype shown = frame.requests.size();
    host.system.ticks = 1499;
    History().GoToHistoryEntry();
    EXPECT_EQ(frame.requests.size(), shown);
    host.system.ticks = 1998;
    History().GoToHistoryEntry();
    EXPECT_EQ(frame.requests.size(), shown) << "the ignored choice counts as the previous one";
    host.system.ticks = 2498;
    History().GoToHistoryEntry();
    EXPECT_EQ(frame.requests.size(), shown + 1);

    frame.list.selected = 1;
    host.system.ticks = 2500;
    History().GoToHistoryEntry();
    EXPECT_EQ(Shown(), u"B.xml") << "another entry is shown at once";
}

// After a new document the list is empty; put back, the old items still point at entries the
// history no longer holds, and choosing one asks for no page.
TEST_F(HistoryTest, NewDocumentEmptiesTheListWithTheEntries) {
    Visit(u"A.xml"_s);
    Visit(u"B.xml"_s);
    const QList<ListDouble::Item> before = frame.list.items;
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(frame.list.items.isEmpty());

    // An item that a list kept from before names nothing any more.
    frame.list.items = before;
    frame.list.selected = 0;
    const qsizetype shown = frame.requests.size();
    History().GoToHistoryEntry();
    EXPECT_EQ(frame.requests.size(), shown);
}

// Opens the fixture portal and completes its first page, so the history starts with one entry
// before each test.
class PortalHistoryTest : public HistoryTest {
protected:
    PortalHistoryTest() {
        EXPECT_TRUE(document.OnOpenDocument(test::FixturePath("window/Start.xml")));
        Complete();
    }
    // Maps a tab to its tree the same way as ClickItem, by subtracting tabOffset.
    config::MemoryTreeWindow& TreeWindow(int tab) {
        return static_cast<config::MemoryTreeWindow&>(
            *document.Portal()
                 .areas.trees[static_cast<size_t>(tab - document.Portal().areas.tabOffset)]
                 ->window);
    }
};

// Entry 0 is the start page, entry 1 the click on Zwei in tab 1, entry 2 the first page of tab 2.
// Going back to entry 1 must make tab 1 active again, select and bold the same tree item and load
// that area's tree file once more.
TEST_F(PortalHistoryTest, GoingBackToAPageOfAnotherAreaBringsItsTabAndItemBack) {
    ASSERT_EQ(frame.areaBar.activeTab, 1);
    ClickItem(1, u"Zwei"_s);
    frame.areaBar.activeTab = 2;
    document.OnAreaTabChanged(2);
    Complete();
    ASSERT_TRUE(Shown().endsWith(u"Drei.xml"_s));
    const CHistoryData& zwei = *History().Entries()[1];
    EXPECT_EQ(zwei.tabIndex, 1);
    EXPECT_EQ(zwei.tabLabel, frame.areaBar.tabs[1].label);
    EXPECT_EQ(zwei.treeItemText, u"Zwei");

    History().GoBack();
    EXPECT_TRUE(Shown().endsWith(u"Zwei.xml"_s));
    EXPECT_EQ(frame.areaBar.activeTab, 1);
    const config::MemoryTreeWindow& tree = TreeWindow(1);
    EXPECT_EQ(tree.selected, zwei.treeItem);
    EXPECT_TRUE(tree.Find(zwei.treeItem)->bold);
    EXPECT_TRUE(document.CurrentTreeFile().endsWith(u"Baum1.xml"_s));
}

// Zwei is visited under the first opening of the start file; the same start file is then opened
// again. Going back to that entry shows the file generated then, PreparePage passes it through
// unconverted, the entry loses its tree and the active tab is left as it was.
TEST_F(PortalHistoryTest, EntriesOfAnEarlierStartFileShowTheirOwnPagesWithoutTheirTrees) {
    ClickItem(1, u"Zwei"_s);
    const QString zwei = History().Entries()[1]->shownAddress;
    ASSERT_TRUE(document.OnOpenDocument(test::FixturePath("window/Start.xml")));
    Complete();
    frame.areaBar.activeTab = 2;
    History().GoBack();
    EXPECT_EQ(Shown(), zwei) << "the page generated then, not one converted with other variables";
    const std::optional<PageTarget> target = document.PreparePage();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->address, zwei) << "shown as it is";
    EXPECT_TRUE(frame.requests.last().fromHistory);
    EXPECT_EQ(History().Entries()[1]->visitTree, nullptr);
    EXPECT_EQ(frame.areaBar.activeTab, 2) << "the tab numbers of the earlier portal mean nothing";
}

} // namespace
} // namespace morvek::app
