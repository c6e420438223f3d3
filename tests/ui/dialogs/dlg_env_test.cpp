/*
 * Tests the environment dialog CDlgEnv. Each test fills the document's variable store and passes
 * an environment block of "NAME=value" strings, then opens the dialog through the fixture's Open.
 * It then reads the list back as Row triples of kind, name and value, or checks the header text,
 * the sort indicator, the row colours, the geometry and how the dialog ends. The fixture owns the
 * fake host, start context, headless frame and document. The document is built from context and
 * frame, so those two members must stay declared above it.
 */
#include "app/headless_frame.h"
#include "app/morvek_doc.h"
#include "config/start_context.h"
#include "support/fake_host.h"
#include "ui/controls/my_titel.h"
#include "ui/dialogs/dlg_env.h"
#include "ui/dialogs/my_liste.h"
#include "ui/support/find_control.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// One list row as its three cell texts; the defaulted == lets EXPECT_EQ compare whole vectors of
// rows.
struct Row {
    QString kind;
    QString name;
    QString value;
    bool operator==(const Row&) const = default;
};

// gtest finds this overload by argument type and uses it to print a failing Row as "kind
// name=value" instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.kind.toStdString() << " " << row.name.toStdString() << "="
         << row.value.toStdString();
}

// The environment dialog over a document whose variables each test sets, and an environment
// block of its own.
class DlgEnvTest : public testing::Test {
protected:
    // The constructor body runs only after every member, the document included, has been
    // constructed.
    DlgEnvTest() { context.tempFolder = u"/tmp/"_s; }

    // The store lives inside the document's portal, so SetVariable and appliedSections written
    // here are what a dialog opened afterwards lists.
    config::CVariableStore& Variables() { return document.Portal().variables; }

    // Builds a dialog with no parent over the document and the given block. Assigning to the
    // unique_ptr destroys any earlier dialog, so a test may reopen in a loop; the reference stays
    // valid until the next Open.
    CDlgEnv& Open(const QStringList& block) {
        dialog = std::make_unique<CDlgEnv>(&document, nullptr, block);
        return *dialog;
    }

    // Reads columns 0 to 2 of every row in the list's current row order, so after a sort or a
    // header click the result follows what is shown.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        const CMyListe& list = dialog->List();
        for (int row = 0; row < list.RowCount(); ++row) {
            rows.push_back({list.CellText(row, 0), list.CellText(row, 1), list.CellText(row, 2)});
        }
        return rows;
    }

    // Only the name column, for tests where just the order matters.
    QStringList Names() const {
        QStringList names;
        for (const Row& row : Rows()) {
            names.append(row.name);
        }
        return names;
    }

    test::FakeHost host;
    config::CStartContext context;
    app::HeadlessFrame frame;
    // Initialised from context and frame, which are declared above and so already constructed.
    app::CMorvekDoc document{context, frame};
    // Null until Open; destroyed with the fixture.
    std::unique_ptr<CDlgEnv> dialog;
};

// One block entry with the variable name and value the dialog should show; name becomes the gtest
// suffix.
struct EntryCase {
    const char* name;
    const char16_t* entry;
    const char16_t* variable;
    const char16_t* value;
};

class DlgEnvEntry : public DlgEnvTest, public testing::WithParamInterface<EntryCase> {};

// A block of exactly one entry and an empty store must give exactly one row, of kind "Windows".
TEST_P(DlgEnvEntry, ListsTheEntryAsAWindowsVariable) {
    const EntryCase& c = GetParam();
    Open({QString::fromUtf16(c.entry)});
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"Windows"_s, QString::fromUtf16(c.variable),
                                         QString::fromUtf16(c.value)}}));
}

// Worked cases: "OPTIONEN=a=b=c" shows only "a", "X==y" shows "y", " \tLEER  = mit Blanks \t"
// loses the blanks and tabs around both parts, and "NUR" without '=' gets an empty value.
INSTANTIATE_TEST_SUITE_P(
    DlgEnv, DlgEnvEntry,
    testing::Values(EntryCase{"Plain", u"PFAD=/usr/bin", u"PFAD", u"/usr/bin"},
                    EntryCase{"DriveEntry", u"=C:=C:\\Daten", u"C:", u"C:\\Daten"},
                    EntryCase{"ValueCutAtItsEquals", u"OPTIONEN=a=b=c", u"OPTIONEN", u"a"},
                    EntryCase{"ValueStartingWithEquals", u"X==y", u"X", u"y"},
                    EntryCase{"Trimmed", u" \tLEER  = mit Blanks \t", u"LEER", u"mit Blanks"},
                    EntryCase{"NoValue", u"OHNE=", u"OHNE", u""},
                    EntryCase{"NoEquals", u"NUR", u"NUR", u""}),
    [](const testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

// The same name stored as a local and as a system variable and also present in the block gives
// three rows, one per kind, each with its own value.
TEST_F(DlgEnvTest, ListsAVariableOncePerKindItIsDefinedAs) {
    // The third argument chooses the kind: false gives a "Lokal" row, true a "System" row. The
    // stored "Pfad" is shown as "PFAD".
    Variables().SetVariable(u"Pfad"_s, u"lokal"_s, false);
    Variables().SetVariable(u"Pfad"_s, u"system"_s, true);
    Open({u"PFAD=prozess"_s});
    EXPECT_EQ(Rows(), (std::vector<Row>{{u"Lokal"_s, u"PFAD"_s, u"lokal"_s},
                                        {u"System"_s, u"PFAD"_s, u"system"_s},
                                        {u"Windows"_s, u"PFAD"_s, u"prozess"_s}}));
}

// No applied sections gives empty header text; otherwise every section, the last included, is
// followed by "\r\n".
TEST_F(DlgEnvTest, HeaderListsTheAppliedSectionsEachWithItsLineEnd) {
    const struct {
        QStringList sections;
        QString header;
    } cases[] = {
        {{}, {}},
        {{u"<Lokal name=\"standard\">"_s, u"<System name=\"SERVER1\">"_s},
         u"<Lokal name=\"standard\">\r\n<System name=\"SERVER1\">\r\n"_s},
    };
    for (const auto& c : cases) {
        // Set before Open, because the header is filled from the store when the dialog is built.
        Variables().appliedSections = c.sections;
        EXPECT_EQ(Open({}).Header().text(), c.header);
    }
}

// Kinds in the order Lokal, System, Windows, then names with the ASCII letters folded, so
// "_UNDER" comes after "path" as it does after "PATH".
TEST_F(DlgEnvTest, OpensSortedByKindThenName) {
    Variables().SetVariable(u"Zeta"_s, u"1"_s, false);
    Variables().SetVariable(u"Alpha"_s, u"2"_s, false);
    Variables().SetVariable(u"Mitte"_s, u"3"_s, true);
    Open({u"path=4"_s, u"_under=5"_s, u"Home=6"_s});
    // Store names come out upper-cased while block names keep their own case, and each kind is
    // sorted by name on its own.
    EXPECT_EQ(Names(),
              (QStringList{u"ALPHA"_s, u"ZETA"_s, u"MITTE"_s, u"Home"_s, u"path"_s, u"_under"_s}));
    // The header's indicator must match the initial sort, so that the first click on column 0
    // reverses it.
    const QHeaderView& header = *dialog->List().horizontalHeader();
    EXPECT_EQ(header.sortIndicatorSection(), 0);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
}

// A run of header clicks and the names expected afterwards.
struct SortCase {
    const char* name;
    std::vector<int> clicks; // the headings clicked, in order
    QStringList names;
};

class DlgEnvSort : public DlgEnvTest, public testing::WithParamInterface<SortCase> {};

// One local variable and three block entries. The dialog is shown and exposed so the header has
// real section positions to click.
TEST_P(DlgEnvSort, SortsByTheHeadingClicked) {
    const SortCase& c = GetParam();
    Variables().SetVariable(u"X"_s, u"0"_s, false);
    Open({u"b=2"_s, u"A=3"_s, u"c=1"_s});
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QHeaderView* header = dialog->List().horizontalHeader();
    for (const int column : c.clicks) {
        // Clicks 4 pixels inside the left edge of the section and 4 pixels down, inside the
        // heading.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, 4));
    }
    EXPECT_EQ(Names(), c.names);
}

// With values X=0, c=1, b=2, A=3, "Wert" gives X, c, b, A. "NameTwice" reverses A, b, c, X.
// "TypAfterWert" groups by kind again, with the Windows rows in ascending name order.
INSTANTIATE_TEST_SUITE_P(
    DlgEnv, DlgEnvSort,
    testing::Values(
        SortCase{"Name", {1}, {u"A"_s, u"b"_s, u"c"_s, u"X"_s}},
        SortCase{"NameTwice", {1, 1}, {u"X"_s, u"c"_s, u"b"_s, u"A"_s}},
        SortCase{"Wert", {2}, {u"X"_s, u"c"_s, u"b"_s, u"A"_s}},
        // The list opens sorted by kind, so the first click on "Typ" turns the order round.
        SortCase{"TypAgain", {0}, {u"c"_s, u"b"_s, u"A"_s, u"X"_s}},
        SortCase{"TypAfterWert", {2, 0}, {u"X"_s, u"A"_s, u"b"_s, u"c"_s}}),
    [](const testing::TestParamInfo<SortCase>& param) { return std::string(param.param.name); });

TEST_F(DlgEnvTest, ColoursTheRowsByKind) {
    Variables().SetVariable(u"L"_s, u"1"_s, false);
    Variables().SetVariable(u"S"_s, u"2"_s, true);
    Open({u"W=3"_s});
    // Each row's expected background is looked up by its own kind text, so the check holds
    // whatever the row order. "Windows" rows have no background role value at all.
    const std::map<QString, QVariant> expected{{u"Lokal"_s, QColor(200, 200, 255)},
                                               {u"System"_s, QColor(255, 200, 200)},
                                               {u"Windows"_s, QVariant()}};
    const QAbstractItemModel& model = *dialog->List().model();
    // ASSERT, so that a missing row cannot make the loops below pass by checking nothing.
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(model.data(model.index(row, column), Qt::BackgroundRole),
                      expected.at(dialog->List().CellText(row, 0)))
                << row << "," << column;
        }
    }
}

// The header is 70 pixels high at the top, the list below it ends 30 pixels above the bottom
// margin, "Schließen" stands 20 pixels above it; the margin is 5 pixels.
TEST_F(DlgEnvTest, LaysOutTheControlsOnEverySize) {
    Open({u"A=1"_s});
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // At 700x400 the list is QRect(5, 80, 690, 285), because 400 - 5 - 30 - 80 = 285, and
    // "Schließen" stands at (5, 375).
    for (const QSize size : {QSize(700, 400), QSize(500, 300), QSize(1000, 800)}) {
        dialog->resize(size);
        EXPECT_EQ(dialog->Header().geometry(), QRect(5, 5, size.width() - 10, 70));
        EXPECT_EQ(dialog->List().geometry(),
                  QRect(5, 80, size.width() - 10, size.height() - 5 - 30 - 80));
        // The close button is found by its control id 2.
        const QPushButton* close = test::FindControl<QPushButton>(*dialog, 2);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->pos(), QPoint(5, size.height() - 5 - 20));
        // The button must not reach past the dialog's last pixel row.
        EXPECT_LE(close->geometry().bottom(), size.height() - 1);
    }
}

// Clicking the id-2 button and pressing Return in the list must each emit finished exactly once
// and hide the dialog.
TEST_F(DlgEnvTest, SchliessenAndEnterEndTheDialog) {
    const std::function<void(CDlgEnv&)> ways[] = {
        [](CDlgEnv& d) { QTest::mouseClick(test::FindControl<QPushButton>(d, 2), Qt::LeftButton); },
        [](CDlgEnv& d) { QTest::keyClick(&d.List(), Qt::Key_Return); },
    };
    for (const auto& end : ways) {
        Open({u"A=1"_s});
        // open() shows the dialog modal without blocking, so the test continues and can send
        // input.
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // Return goes to the list only if the list has the focus.
        dialog->List().setFocus();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        end(*dialog);
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// Without a document the dialog lists nothing, even from a non-empty block, and exec must not show
// it.
TEST_F(DlgEnvTest, WithoutADocumentEndsAtOnce) {
    CDlgEnv without(nullptr, nullptr, {u"A=1"_s});
    bool shownWhileRunning = false;
    // A zero-delay timer fires inside exec's own event loop, so it can look at the dialog while
    // exec runs. The reject() ends that loop should the dialog still be running.
    QTimer::singleShot(0, &without, [&] {
        shownWhileRunning = without.isVisible();
        without.reject();
    });
    EXPECT_EQ(without.exec(), QDialog::Rejected);
    EXPECT_FALSE(shownWhileRunning);
    EXPECT_EQ(without.List().RowCount(), 0);
}

} // namespace
} // namespace morvek::ui
