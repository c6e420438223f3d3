/*
 * Tests the search dialog CDlgSuchen on the fixture portal, which the document opens from
 * Start.xml, with its temp folder inside a fresh temporary directory. Open creates the dialog in
 * normal or user mode and hands it a RecordingPages that logs the page hits shown, then shows and
 * exposes it. SearchFor types into field 1019, presses Return and polls Building() until the cache
 * build ends, since results arrive only after that. Tests then check headings, hits against
 * search::FindHits and SortHitsByArea on the same cache, colours, sorting, the shell requests and
 * messages recorded by the fake host, layout, progress and cancelling.
 */
#include "app/headless_frame.h"
#include "app/morvek_doc.h"
#include "search/search_hit.h"
#include "search/suchen_data.h"
#include "support/fake_host.h"
#include "support/fixtures.h"
#include "support/printers.h"
#include "ui/dialogs/dlg_suchen.h"
#include "ui/dialogs/my_liste_such.h"
#include "ui/support/find_control.h"
#include "ui/support/wait_until.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// Cleaned so that Root() + "\\Intern.xml" can be compared with the file in a shell request.
QString Root() {
    return QDir::cleanPath(test::FixturePath("search"));
}

// On Linux, /proc/self/task has one entry per thread of this process.
qsizetype ThreadCount() {
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Records each hit and term passed to ShowPageHit, so that the double-click tests can see which
// hits went to a page.
class RecordingPages final : public SearchHitPages {
public:
    void ShowPageHit(const search::SearchHit& hit, const QString& term) override {
        shown.push_back({hit, term});
    }
    std::vector<std::pair<search::SearchHit, QString>> shown;
};

// The search dialog on the fixture portal, opened as the viewer opens it.
class DlgSuchenTest : public testing::Test {
protected:
    DlgSuchenTest() {
        context.tempFolder = temp.path() + u'/';
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(document.OnOpenDocument(Root() + u"/Start.xml"_s));
    }
    // If the dialog has already deleted itself, the QPointer is null and the delete does nothing.
    ~DlgSuchenTest() override { delete dialog; }

    CDlgSuchen& Open(bool userMode = false) {
        // Allocated with new and held by a QPointer, because Abbrechen can delete the dialog
        // itself.
        dialog = new CDlgSuchen(document, userMode, pages, nullptr);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return *dialog;
    }

    template <typename Control>
    Control* Find(int id) const {
        return test::FindControl<Control>(*dialog, id);
    }
    QPushButton* Button(int id) const { return Find<QPushButton>(id); }
    CMyListeSuch& List() const { return dialog->List(); }

    // Types the term, presses Enter and waits until the cache is built and the list filled.
    void SearchFor(const QString& term) {
        QLineEdit* edit = Find<QLineEdit>(1019);
        edit->setText(term);
        QTest::keyClick(edit, Qt::Key_Return);
        // Waits up to 5000 ms for the cache build; on timeout the test fails but carries on.
        EXPECT_TRUE(test::WaitUntil([this] { return !dialog->Building(); }, 5000));
    }

    // Copies the hit behind each row in the list's current order.
    std::vector<search::SearchHit> Hits() const {
        std::vector<search::SearchHit> hits;
        for (int row = 0; row < List().RowCount(); ++row) {
            hits.push_back(*List().HitAt(row));
        }
        return hits;
    }

    // Header texts from the model, so columns hidden in user mode are simply absent.
    QStringList Headings() const {
        QStringList headings;
        for (int column = 0; column < List().model()->columnCount(); ++column) {
            headings.append(List().model()->headerData(column, Qt::Horizontal).toString());
        }
        return headings;
    }

    test::FakeHost host;
    // Holds the document's temp folder; declared before context so that it is constructed first.
    QTemporaryDir temp;
    config::CStartContext context;
    app::HeadlessFrame frame;
    // Built from context and frame, which are already constructed because they are declared above.
    app::CMorvekDoc document{context, frame};
    RecordingPages pages;
    QPointer<CDlgSuchen> dialog;
};

TEST_F(DlgSuchenTest, ShowsItsControlsWithTheirTexts) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), u"Suchen"_s);
    const std::vector<std::pair<int, QString>> buttons{{1020, u"Suchen"_s},
                                                       {1022, u"Anzeigen"_s},
                                                       {1023, u"Aktualisieren"_s},
                                                       {2, u"Abbrechen"_s}};
    for (const auto& [id, text] : buttons) {
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_EQ(Button(id)->text(), text);
    }
    // Suchen is the default button.
    EXPECT_TRUE(Button(1020)->isDefault());
    EXPECT_EQ(Button(1022)->toolTip(), u"Die XML-Datei des ausgewählten Listeneintrages im "
                                       u"verknüpften Editor anzeigen. "_s);
    EXPECT_EQ(Button(2)->toolTip(), u"Das Fenster wird geschlossen."_s);
    EXPECT_EQ(Headings(),
              (QStringList{u"Bereich"_s, u"Baumtext"_s, u"gefundener Wert"_s, u"Datei"_s}));
    EXPECT_NE(Find<QProgressBar>(1024), nullptr);
}

class DlgSuchenMode : public DlgSuchenTest, public testing::WithParamInterface<bool> {};

// In user mode the "Datei" column and the Anzeigen button (1022) are gone; the one hit for "nur
// intern" is unaffected.
TEST_P(DlgSuchenMode, UserModeHasNoFileColumnAndNoAnzeigen) {
    const bool userMode = GetParam();
    Open(userMode);
    SearchFor(u"nur intern"_s);
    QStringList expected{u"Bereich"_s, u"Baumtext"_s, u"gefundener Wert"_s};
    if (!userMode) {
        expected.append(u"Datei"_s);
    }
    EXPECT_EQ(Headings(), expected);
    // isVisibleTo checks the button's visibility relative to the dialog itself.
    EXPECT_EQ(Button(1022)->isVisibleTo(dialog), !userMode);
    ASSERT_EQ(List().RowCount(), 1);
    EXPECT_EQ(List().CellText(0, 2), u"Nur intern"_s);
}

INSTANTIATE_TEST_SUITE_P(DlgSuchen, DlgSuchenMode, testing::Bool());

// A term, the button to press and the single message expected.
struct MessageCase {
    const char* name;
    const char16_t* term;
    int button;
    int selectedRows; // -1: as the search left them
    const char16_t* message;
};

class DlgSuchenMessages : public DlgSuchenTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(DlgSuchenMessages, NameWhatIsMissing) {
    Open();
    const MessageCase& c = GetParam();
    SearchFor(QString::fromUtf16(c.term));
    // Cleared so that only messages caused by the button click are compared.
    host.messages.messages.clear();
    if (c.selectedRows >= 0) {
        List().clearSelection();
        for (int row = 0; row < c.selectedRows; ++row) {
            List().selectionModel()->select(List().model()->index(row, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        }
    }
    QTest::mouseClick(Button(c.button), Qt::LeftButton);
    EXPECT_EQ(host.messages.messages, QStringList{QString::fromUtf16(c.message)});
    // A button that reports a missing precondition must not also open a file.
    EXPECT_TRUE(host.programs.ShellRequests().isEmpty());
}

const char16_t kOneEntry[] = u"Kein Eintrag oder zuviele Einträge markiert.\nEs darf nur ein "
                             u"Eintrag markiert werden.";

// Anzeigen needs exactly one selected row: none, two, or an empty list after "Bonn" all give the
// same message.
INSTANTIATE_TEST_SUITE_P(
    DlgSuchen, DlgSuchenMessages,
    testing::Values(MessageCase{"EmptyTerm", u"", 1020, -1,
                                u"Feld Suchbegriff darf nicht leer sein"},
                    MessageCase{"NoRowSelected", u"preisliste", 1022, 0, kOneEntry},
                    MessageCase{"TwoRowsSelected", u"preisliste", 1022, 2, kOneEntry},
                    MessageCase{"NoHits", u"Bonn", 1022, -1, kOneEntry}),
    [](const testing::TestParamInfo<MessageCase>& param) { return std::string(param.param.name); });

// Pressing Suchen with an empty field keeps the four rows of the previous search.
TEST_F(DlgSuchenTest, AnEmptyTermLeavesTheListAsItIs) {
    Open();
    SearchFor(u"preisliste"_s);
    Find<QLineEdit>(1019)->clear();
    QTest::mouseClick(Button(1020), Qt::LeftButton);
    EXPECT_EQ(List().RowCount(), 4);
}

// "e" hits files of all four kinds; the map keeps the colour of the last row of each kind.
TEST_F(DlgSuchenTest, ColoursTheRowsByTheKindOfTheirFile) {
    Open();
    SearchFor(u"e"_s);
    std::map<int, QVariant> colours;
    for (int row = 0; row < List().RowCount(); ++row) {
        colours[List().HitAt(row)->kind] =
            List().model()->data(List().model()->index(row, 2), Qt::BackgroundRole);
    }
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[search::KindStartFile].value<QColor>(), QColor(255, 200, 200));
    EXPECT_EQ(colours[search::KindGlobalFile].value<QColor>(), QColor(200, 200, 255));
    EXPECT_EQ(colours[search::KindTreeFile].value<QColor>(), QColor(200, 255, 200));
    // Page files get no background at all, so the QVariant is invalid.
    EXPECT_FALSE(colours[search::KindPageFile].isValid());
}

TEST_F(DlgSuchenTest, ShowsTheHitsSortedByAreaWithTheFirstSelected) {
    Open();
    SearchFor(u"preisliste"_s);
    // Built from the same cache the dialog filled, so the comparison covers only the sort.
    std::vector<search::SearchHit> expected =
        search::FindHits(document.SearchCache(), u"preisliste"_s);
    search::SortHitsByArea(expected);
    EXPECT_EQ(Hits(), expected);
    // Only the first row is selected, and the list has the focus.
    EXPECT_EQ(List().selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(List().selectionModel()->isRowSelected(0, {}));
    EXPECT_TRUE(List().hasFocus());
}

// Each click on a heading sorts by that column's fields, the next the other way round.
TEST_F(DlgSuchenTest, SortsByTheColumnClicked) {
    Open();
    SearchFor(u"e"_s);
    QHeaderView* header = List().horizontalHeader();
    // Every column is clicked twice. The direction is read from the header's indicator, and each
    // adjacent pair of rows must compare in order for that column.
    for (int column = 0; column < 4; ++column) {
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 4, 4));
            ASSERT_EQ(header->sortIndicatorSection(), column);
            const int direction = header->sortIndicatorOrder() == Qt::AscendingOrder ? 1 : -1;
            const std::vector<search::SearchHit> hits = Hits();
            for (size_t i = 1; i < hits.size(); ++i) {
                EXPECT_LE(direction * search::CompareHits(hits[i - 1], hits[i], column), 0)
                    << "column " << column << " row " << i;
            }
        }
    }
}

// Anzeigen asks the shell to open the hit's file, joined with a backslash and with no parameter,
// and gives the focus back to the list.
TEST_F(DlgSuchenTest, AnzeigenOpensTheSelectedFileThroughTheShell) {
    Open();
    SearchFor(u"nur intern"_s);
    QTest::mouseClick(Button(1022), Qt::LeftButton);
    // The request may arrive after the click returns, so the test polls for it.
    ASSERT_TRUE(test::WaitUntil([this] { return !host.programs.ShellRequests().isEmpty(); }));
    const platform::ShellRequest request = host.programs.ShellRequests().first();
    EXPECT_EQ(request.file, Root() + u"\\Intern.xml"_s);
    EXPECT_TRUE(request.parameter.isEmpty());
    EXPECT_TRUE(List().hasFocus());
}

struct DoubleClickCase {
    const char* name;
    bool userMode;
    const char16_t* term;
    bool pageShown; // else opened through the shell
};

class DlgSuchenDoubleClick : public DlgSuchenTest,
                             public testing::WithParamInterface<DoubleClickCase> {};

// Page hits go to RecordingPages together with the term; a global-file hit goes to the shell
// instead. The mode makes no difference to either.
TEST_P(DlgSuchenDoubleClick, ShowsAPageOrOpensTheFile) {
    const DoubleClickCase& c = GetParam();
    Open(c.userMode);
    SearchFor(QString::fromUtf16(c.term));
    ASSERT_EQ(List().RowCount(), 1);
    const search::SearchHit hit = *List().HitAt(0);
    // A real double click: press and release, then the second press.
    const QPoint cell = List().visualRect(List().model()->index(0, 0)).center();
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, cell);
    if (c.pageShown) {
        ASSERT_EQ(pages.shown.size(), 1u);
        EXPECT_EQ(pages.shown.front().first, hit);
        EXPECT_EQ(pages.shown.front().second, QString::fromUtf16(c.term));
        return;
    }
    EXPECT_TRUE(pages.shown.empty());
    ASSERT_TRUE(test::WaitUntil([this] { return !host.programs.ShellRequests().isEmpty(); }));
    EXPECT_EQ(host.programs.ShellRequests().first().file, hit.file);
}

INSTANTIATE_TEST_SUITE_P(
    DlgSuchen, DlgSuchenDoubleClick,
    testing::Values(DoubleClickCase{"PageHit", false, u"nur intern", true},
                    DoubleClickCase{"PageHitInUserMode", true, u"nur intern", true},
                    DoubleClickCase{"GlobalFileHit", false, u"mitte", false},
                    DoubleClickCase{"GlobalFileHitInUserMode", true, u"mitte", false}),
    [](const testing::TestParamInfo<DoubleClickCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(DlgSuchenTest, TheProgressCountsTheItemsWhileTheCacheIsBuilt) {
    Open();
    QProgressBar* progress = Find<QProgressBar>(1024);
    std::vector<int> values;
    // Records every value the bar passes through while the cache is built.
    QObject::connect(progress, &QProgressBar::valueChanged,
                     [&values](int value) { values.push_back(value); });
    SearchFor(u"preisliste"_s);
    ASSERT_FALSE(values.empty());
    // The fixture portal has 5 items, so the bar reaches 5. Afterwards it is back at 0 and the
    // wait cursor is gone.
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 5);
    EXPECT_EQ(progress->maximum(), 5);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The list fills the width from y = 40 to 25 pixels above the bottom margin; the row of
// controls stands 21 pixels above it, the progress bar 3 pixels lower.
TEST_F(DlgSuchenTest, LaysOutTheControlsOnEverySize) {
    Open();
    for (const QSize size : {QSize(700, 400), QSize(900, 300)}) {
        dialog->resize(size);
        // At 700x400 the row is at y = 374 and the list is QRect(5, 40, 690, 330), because 400 -
        // 10 - 25 - 35 = 330.
        const int row = size.height() - 5 - 21;
        EXPECT_EQ(List().geometry(), QRect(5, 40, size.width() - 10, size.height() - 10 - 25 - 35));
        EXPECT_EQ(Button(1020)->pos(), QPoint(5, row));
        EXPECT_EQ(Find<QProgressBar>(1024)->pos(), QPoint(90, row + 3));
        EXPECT_EQ(Button(1022)->pos(), QPoint(205, row));
        EXPECT_EQ(Button(1023)->pos(), QPoint(305, row));
        EXPECT_EQ(Button(2)->pos(), QPoint(505, row));
    }
}

TEST_F(DlgSuchenTest, NarrowsColumnsWiderThan500Pixels) {
    Open();
    // "grenz" gives one hit whose value column is held at 500 pixels while the others stay
    // narrower.
    SearchFor(u"grenz"_s);
    ASSERT_EQ(List().RowCount(), 1);
    EXPECT_EQ(List().horizontalHeader()->sectionSize(2), 500);
    EXPECT_LT(List().horizontalHeader()->sectionSize(0), 500);
}

// A range of 0 to 0 would show a busy bar instead of the position.
TEST_F(DlgSuchenTest, ThePortalOfOneItemKeepsTheProgressABar) {
    test::TempFiles files;
    // A portal of one area whose tree holds a single item.
    const QString start = files.Write(u"Start.xml"_s, "<XML><BEREICH><NAME>A</NAME><TREE>"
                                                      "%ZORV_Root%\\Baum.xml</TREE></BEREICH>"
                                                      "</XML>\n");
    files.Write(u"Baum.xml"_s, "<XML><ITEM><TEXT>Eins</TEXT></ITEM></XML>\n");
    ASSERT_TRUE(document.OnOpenDocument(start));
    Open();
    SearchFor(u"eins"_s);
    QProgressBar* progress = Find<QProgressBar>(1024);
    EXPECT_GT(progress->maximum(), progress->minimum());
    EXPECT_EQ(List().RowCount(), 1);
}

// Aktualisieren empties the document's search cache but leaves the shown rows alone.
TEST_F(DlgSuchenTest, AktualisierenEmptiesTheCacheAndKeepsTheRows) {
    Open();
    SearchFor(u"preisliste"_s);
    ASSERT_FALSE(document.SearchCache().isEmpty());
    QTest::mouseClick(Button(1023), Qt::LeftButton);
    EXPECT_TRUE(document.SearchCache().isEmpty());
    EXPECT_EQ(List().RowCount(), 4);
}

TEST_F(DlgSuchenTest, AbbrechenWhileTheCacheIsBuiltLeavesItEmptyAndNoThread) {
    Open();
    Find<QLineEdit>(1019)->setText(u"preisliste"_s);
    // Counted once the dialog is open: the toolkit starts threads of its own for windows.
    const qsizetype threadsBefore = ThreadCount();
    QTest::mouseClick(Button(1020), Qt::LeftButton);
    // The build is still running when Abbrechen is clicked, and the wait cursor is set.
    ASSERT_TRUE(dialog->Building());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(Button(2), Qt::LeftButton);
    // Runs the pending deleteLater, so the QPointer becomes null if the dialog deleted itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(document.SearchCache().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No thread started by the search remains, the cache is left empty and the cursor is restored.
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

} // namespace
} // namespace morvek::ui
