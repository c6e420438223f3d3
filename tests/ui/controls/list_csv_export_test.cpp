/*
 * Drives ExportListToCsv with a two-column QTableView over a QStandardItemModel and reads back the
 * bytes it writes. The fixture lets header sections be moved, so the tests can show that the
 * export follows the columns and rows as the view shows them, not as the model stores them. A
 * FakeHost collects the messages the export reports. There must be none on success, one naming the
 * file when a character cannot be written, and one for each empty or uncreatable path.
 */
#include "support/fake_host.h"
#include "ui/controls/list_csv_export.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields empty bytes, so the comparison fails instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A list of two columns as a dialog shows it, saved into a temporary folder.
class ListCsvExport : public testing::Test {
protected:
    ListCsvExport() {
        model.setHorizontalHeaderLabels({u"Name"_s, u"Wert"_s});
        list.setModel(&model);
        list.horizontalHeader()->setSectionsMovable(true);
    }
    void AddRow(const QString& name, const QString& value) {
        model.appendRow({new QStandardItem(name), new QStandardItem(value)});
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    test::FakeHost host;
    QTemporaryDir folder;
    QStandardItemModel model;
    QTableView list;
};

TEST_F(ListCsvExport, WritesTheColumnsAndRowsInTheOrderShown) {
    AddRow(u"b"_s, u"Köln, \"Mitte\""_s);
    AddRow(u"a"_s, u"5 €"_s);
    // With section 1 moved to the front, "Wert" is shown first, and sorting by column 0 puts row
    // "a" above row "b".
    list.horizontalHeader()->moveSection(1, 0);
    model.sort(0);
    ExportListToCsv(list, Path("liste.csv"));
    EXPECT_EQ(
        FileBytes(Path("liste.csv")),
        QByteArray("\"Wert\",\"Name\"\r\n\"5 \x80\",\"a\"\r\n\"K\xF6ln, \"Mitte\"\",\"b\"\r\n"));
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

// What neither code page can write ends the file; the lines before it stay.
TEST_F(ListCsvExport, ACharacterOfNeitherCodePageEndsTheFileWithItsLinesBefore) {
    AddRow(u"a"_s, u"1"_s);
    AddRow(u"b"_s, u"\u0101"_s);
    AddRow(u"c"_s, u"3"_s);
    ExportListToCsv(list, Path("liste.csv"));
    EXPECT_EQ(FileBytes(Path("liste.csv")), QByteArray("\"Name\",\"Wert\"\r\n\"a\",\"1\"\r\n"));
    ASSERT_EQ(host.messages.messages.size(), 1);
    EXPECT_TRUE(host.messages.messages[0].contains(Path("liste.csv")));
}

TEST_F(ListCsvExport, ReportsAMissingPathAndAFileItCannotCreate) {
    AddRow(u"a"_s, u"1"_s);
    ExportListToCsv(list, QString());
    // The folder "fehlt" does not exist inside the temporary folder, so the file cannot be created
    // there.
    ExportListToCsv(list, Path("fehlt/liste.csv"));
    ASSERT_EQ(host.messages.messages.size(), 2);
    EXPECT_EQ(host.messages.messages[0], u"Keine Speicherdatei angegeben"_s);
    EXPECT_EQ(host.messages.messages[1], Path("fehlt/liste.csv") + u" wurde nicht gefunden."_s);
}

} // namespace
} // namespace morvek::ui
