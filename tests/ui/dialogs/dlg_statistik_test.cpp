/*
 * Tests CDlgStatistik against statistics files written into a temporary directory. kRecords holds
 * a header and three records of two users built by the statistics test helpers, deliberately out
 * of time order. Open constructs the dialog on a path, and Show reads the file named in field
 * 1026; the save button (id 1029) is enabled only after a successful read. Tests then read the
 * shown table column by column, sort by header signal or SortByColumn, edit the file fields 1026
 * and 1028, and check the messages collected by the fake host and the bytes that saving writes.
 */
#include "statistics/statistics_files.h"
#include "support/fake_host.h"
#include "ui/dialogs/dlg_statistik.h"
#include "ui/dialogs/statistics_model.h"
#include "ui/support/find_control.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using statistics::test::FileBytes;
using statistics::test::kHeader;
using statistics::test::Record;

// Three calls of two users, written in no order of time.
const QByteArray kRecords = kHeader + Record(46000.5, "bob", "C:\\Seiten\\b.xml", 40) +
                            Record(46001.25, "Anna", "C:\\Seiten\\\"a\",1.xml", 7) +
                            Record(45999.75, "J\xE4ger", "C:\\Seiten\\c.xml", 300);

// The temporary directory and everything written into it are removed with the fixture.
class DlgStatistikTest : public testing::Test {
protected:
    // A path inside the temporary directory; the file need not exist, as the missing-file test
    // relies on.
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Creates or truncates the file and writes the bytes. The QFile closes on return, after its
    // name has been taken.
    QString Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Replaces, and so destroys, any dialog opened earlier.
    CDlgStatistik& Open(const QString& statisticsFile) {
        dialog = std::make_unique<CDlgStatistik>(statisticsFile, nullptr);
        return *dialog;
    }
    // Dereferenced without a check, so the id must exist on the dialog.
    QPushButton& SaveButton() const { return *test::FindControl<QPushButton>(*dialog, 1029); }
    // Id 1026 holds the statistics file to read and id 1028 the file to save to.
    QLineEdit& Field(int id) const { return *test::FindControl<QLineEdit>(*dialog, id); }
    // The column of a row as shown.
    QStringList Column(int column) const {
        // Display text of each row of the list's model, taken in the model's current row order.
        QStringList texts;
        const QAbstractItemModel& rows = *dialog->List().model();
        for (int row = 0; row < rows.rowCount(); ++row) {
            texts.append(rows.index(row, column).data().toString());
        }
        return texts;
    }

    test::FakeHost host;
    QTemporaryDir folder;
    std::unique_ptr<CDlgStatistik> dialog;
};

TEST_F(DlgStatistikTest, ShowsTheFileNewestFirstAndSortsEachColumnItsOwnWay) {
    // The save button stays disabled between construction and the first Show.
    CDlgStatistik& statistik = Open(Write("stat.bin", kRecords));
    EXPECT_FALSE(SaveButton().isEnabled());
    statistik.Show();
    EXPECT_TRUE(SaveButton().isEnabled());
    // The records, written as 46000.5, 46001.25 and 45999.75, are shown largest value first.
    EXPECT_EQ(Column(0), (QStringList{u"10.12.2025 06:00:00"_s, u"09.12.2025 12:00:00"_s,
                                      u"08.12.2025 18:00:00"_s}));
    EXPECT_EQ(Column(1), (QStringList{u"Anna"_s, u"bob"_s, u"Jäger"_s}));
    // Column 3 as text, in the default newest-first order.
    EXPECT_EQ(Column(3), (QStringList{u"7"_s, u"40"_s, u"300"_s}));

    const struct {
        int column;
        QStringList users;
    } clicks[] = {
        {0, {u"Jäger"_s, u"bob"_s, u"Anna"_s}}, // the first click on "Datum": oldest first
        {0, {u"Anna"_s, u"bob"_s, u"Jäger"_s}},
        {1, {u"Anna"_s, u"bob"_s, u"Jäger"_s}}, // letters without regard to case
        {1, {u"Jäger"_s, u"bob"_s, u"Anna"_s}},
        {3, {u"Anna"_s, u"bob"_s, u"Jäger"_s}},
    };
    for (const auto& click : clicks) {
        // Emitting the header signal directly sorts without showing the dialog or clicking with
        // the mouse.
        statistik.List().horizontalHeader()->sectionClicked(click.column);
        // The last click on column 3 gives 7, 40, 300, which is numeric order; as text, "300"
        // would come before "40" and "7".
        EXPECT_EQ(Column(1), click.users) << click.column;
    }
    // Reading again starts every column's directions afresh.
    statistik.Show();
    // After the reread, column 0 again sorts oldest first, just as on its first click.
    statistik.SortByColumn(0);
    EXPECT_EQ(Column(1), (QStringList{u"Jäger"_s, u"bob"_s, u"Anna"_s}));
}

// A missing file keeps the three rows read before, disables saving and reports nothing. A file
// that is not statistics clears the rows and reports once.
TEST_F(DlgStatistikTest, AMissingFileDoesNothingAndABrokenOneShowsItsMessage) {
    CDlgStatistik& statistik = Open(Write("stat.bin", kRecords));
    statistik.Show();
    Field(1026).setText(Path("fehlt.bin"));
    statistik.Show();
    EXPECT_FALSE(SaveButton().isEnabled());
    EXPECT_EQ(statistik.Rows().rowCount(), 3);
    EXPECT_TRUE(host.messages.messages.isEmpty());

    Field(1026).setText(Write("kaputt.bin", "keine Statistik"));
    statistik.Show();
    EXPECT_FALSE(SaveButton().isEnabled());
    EXPECT_EQ(statistik.Rows().rowCount(), 0);
    EXPECT_EQ(host.messages.messages, QStringList{u"Kein Statistikdatei oder Lesefehler."_s});
}

// Moving section 2 to the front and sorting by user must both show in the CSV: "Seite" comes first
// and the rows run Anna, bob, Jäger.
TEST_F(DlgStatistikTest, SavesTheTableAsShownAfterDraggingAndSorting) {
    CDlgStatistik& statistik = Open(Write("stat.bin", kRecords));
    statistik.Show();
    statistik.List().horizontalHeader()->moveSection(2, 0);
    statistik.SortByColumn(1);
    Field(1028).setText(Path("stat.csv"));
    SaveButton().click();
    // Every field is quoted, lines end in "\r\n", and "Jäger" is written with the single byte E4.
    EXPECT_EQ(FileBytes(Path("stat.csv")),
              QByteArray("\"Seite\",\"Datum\",\"User\",\"Zeit in Millisekunden\"\r\n"
                         "\"C:\\Seiten\\\"a\",1.xml\",\"10.12.2025 06:00:00\",\"Anna\",\"7\"\r\n"
                         "\"C:\\Seiten\\b.xml\",\"09.12.2025 12:00:00\",\"bob\",\"40\"\r\n"
                         "\"C:\\Seiten\\c.xml\",\"08.12.2025 18:00:00\",\"J\xE4ger\",\"300\"\r\n"));
    EXPECT_TRUE(host.messages.messages.isEmpty());

    // An empty save field gives its own message instead of writing a file.
    Field(1028).clear();
    SaveButton().click();
    EXPECT_EQ(host.messages.messages, QStringList{u"Keine Speicherdatei angegeben"_s});
}

// Field 1026 starts with the path given to the constructor.
TEST_F(DlgStatistikTest, OpensOnTheRecordersFileWithTheListBelowTheFields) {
    CDlgStatistik& statistik = Open(Write("stat.bin", kRecords));
    EXPECT_EQ(Field(1026).text(), Path("stat.bin"));
    EXPECT_EQ(statistik.windowTitle(), u"Statistik"_s);
    const QHeaderView& header = *statistik.List().horizontalHeader();
    // Columns 1 to 3 have fixed widths; column 0 only has a lower bound, set by a full date string
    // in the list's font.
    EXPECT_EQ((QList<int>{header.sectionSize(1), header.sectionSize(2), header.sectionSize(3)}),
              (QList<int>{120, 200, 150}));
    // The date column shows a whole date in whatever font the desktop has.
    EXPECT_GE(header.sectionSize(0), 120);
    EXPECT_GE(header.sectionSize(0),
              statistik.List().fontMetrics().horizontalAdvance(u"31.12.2025 23:59:59"_s));
    statistik.resize(700, 400);
    statistik.show();
    // 6-pixel margins: 700 - 12 = 688 wide and 400 - 68 - 6 = 326 high.
    EXPECT_EQ(statistik.List().geometry(), QRect(6, 68, 688, 326));
}

} // namespace
} // namespace morvek::ui
