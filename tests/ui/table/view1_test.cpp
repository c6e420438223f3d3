/*
 * Drives the table view end to end against real databases. A document request for a View1
 * reference runs the query, fills the model and updates the title, the caption and the status
 * pane. The fixture wires the document, frame and view together, shows the view at a fixed size,
 * and on teardown cancels any query and waits for the workers. The tests cover layout, lenient
 * parsing of references, sorting, fonts, SQL errors, the connection dialog, cancelling, saving as
 * CSV, the background colour and a shared PostgreSQL server.
 */
#include "app/morvek_doc.h"
#include "base/log.h"
#include "config/start_context.h"
#include "database/postgres_cluster.h"
#include "database/sqlite_database.h"
#include "database/test_queries.h"
#include "links/worker_threads.h"
#include "platform/program_settings.h"
#include "support/fake_host.h"
#include "ui/controls/list_csv_export.h"
#include "ui/looks/colour_ref.h"
#include "ui/support/wait_until.h"
#include "ui/table/connection_dialog.h"
#include "ui/table/database_table_model.h"
#include "ui/table/table_view_frame.h"
#include "ui/table/view1.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using database::test::SqliteDatabase;
namespace settings = platform::settings;

// Milliseconds that any wait for a query's end or for a condition may take before the test fails.
constexpr int kTimeout = 10000;

// A query that the SQLite driver steps through row by row without end.
const QString kEndlessQuery =
    u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c"_s;

// The status pane text the view shows for a finished result; for example, RowCountPane(3) for
// three rows.
QString RowCountPane(int rows) {
    return u"Anzahl der Tabelleneinträge: "_s + QString::number(rows);
}

QStringList Column(const DatabaseTableModel& rows, int column) {
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        texts.append(rows.CellText(row, column));
    }
    return texts;
}

// Once a modal dialog of type D is up, `answer` gets it; the dialog runs its own event loop
// inside the view's, so the answer comes from a timer of the test.
template <typename D>
class DialogAnswer {
public:
    // Polls for the active modal widget every 10 ms. Each tick that finds a dialog of type D
    // counts it and passes it to the handler, so the handler must close the dialog or it is
    // answered again on the next tick.
    explicit DialogAnswer(std::function<void(D&)> answer) : handle(std::move(answer)) {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                ++answered;
                handle(*dialog);
            }
        });
        poll.start(10);
    }
    int answered = 0;

private:
    std::function<void(D&)> handle;
    QTimer poll;
};

class View1Test : public testing::Test {
protected:
    // The context's temporary folder gets a trailing slash. The frame must know the view before
    // the document updates it, and the log is cleared so that the password test sees only this
    // test's output.
    View1Test() {
        context.tempFolder = temp.path() + u'/';
        frame.view = &view;
        view.SetDocument(&document);
        view.resize(700, 400);
        view.show();
        base::ClearLog();
    }
    // Cancels any query still running, then waits up to five seconds for the workers, so none
    // outlives the fixture's members.
    ~View1Test() override {
        view.CancelQuery();
        EXPECT_TRUE(links::WaitForWorkers(std::chrono::seconds(5)));
    }

    // Requests the page, as a tree item does, and waits until its query has ended.
    bool Show(const QString& reference) {
        // The spy exists before the request, so an end signalled during RequestPage itself is not
        // missed; that is why the spy is checked for entries before waiting.
        QSignalSpy ended(&view, &CView1::queryFinished);
        document.RequestPage(reference);
        return !ended.isEmpty() || ended.wait(kTimeout);
    }
    QString Reference(const QString& query, const QString& title = {}) const {
        // A reference is the keyword, connection, query and title joined by '#'; an empty title
        // still leaves the trailing separator.
        return u"View1#"_s + articles.Connection() + u'#' + query + u'#' + title;
    }

    test::FakeHost host;
    QTemporaryDir temp;
    config::CStartContext context;
    TableViewFrame frame;
    // Members are built in declaration order: the document needs the context and the frame, and
    // the view needs the frame, so this order must be kept.
    app::CMorvekDoc document{context, frame};
    CView1 view{frame, frame, nullptr};
    // A file database of three articles whose numbers 10, 9, 2, names b, A, c and prices each give
    // a different order; one date is NULL.
    const SqliteDatabase articles{{
        u"CREATE TABLE Artikel(Nr INTEGER, Name TEXT, Preis REAL, Eingang DATE)"_s,
        u"INSERT INTO Artikel VALUES (10, 'b', 2.5, '2013-06-27'), (9, 'A', 10.25, NULL), "
        u"(2, 'c', 0.5, '2012-11-15')"_s,
    }};
};

TEST_F(View1Test, ShowsTheTitleAboveOneColumnPerResultColumn) {
    ASSERT_TRUE(Show(Reference(u"SELECT * FROM Artikel"_s, u"Artikelliste"_s)));
    const DatabaseTableModel& rows = view.Rows();
    ASSERT_EQ(rows.columnCount(), 4);
    EXPECT_EQ(rows.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), u"Eingang"_s);
    EXPECT_EQ(Column(rows, 0), QStringList({u"10"_s, u"9"_s, u"2"_s}));
    EXPECT_EQ(Column(rows, 2), QStringList({u"2.500000"_s, u"10.250000"_s, u"0.500000"_s}));
    EXPECT_EQ(view.List().horizontalHeader()->sectionSize(1), 120);
    EXPECT_TRUE(view.Title().isVisible());
    EXPECT_EQ(view.Title().text(), u"Artikelliste"_s);
    // At 700 by 400 with 8-pixel margins, the 32-pixel title spans 8 to 40, and the list starts at
    // 46 and ends 8 pixels above the bottom: 400 - 46 - 8 = 346 high, 700 - 16 = 684 wide.
    EXPECT_EQ(view.Title().geometry(), QRect(8, 8, 684, 32));
    EXPECT_EQ(view.List().geometry(), QRect(8, 46, 684, 346));
    // An empty caption and pane come first, then the database caption and the row count.
    EXPECT_EQ(frame.captions, QStringList({QString(), u"Datenbank"_s}));
    EXPECT_EQ(frame.titlePanes, QStringList({QString(), RowCountPane(3)}));
    EXPECT_EQ(document.ShownXmlPage(), u"Datenbank"_s);
    EXPECT_EQ(frame.xmlMenuFills, 1);
    EXPECT_FALSE(view.QueryRunning());
    EXPECT_NE(view.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

// The keyword is trimmed and read without regard to case; runs of "#" count once; without a
// title the list fills the view.
TEST_F(View1Test, KeywordAndSeparatorsAreReadLeniently) {
    // A leading space, upper case, a space before the separator and a doubled separator must all
    // reach the same query.
    for (const QString& keyword : {u" view1 #"_s, u"VIEW1##"_s}) {
        frame.titlePanes.clear();
        ASSERT_TRUE(Show(keyword + articles.Connection() + u"##SELECT Nr FROM Artikel"_s))
            << keyword.toStdString();
        EXPECT_TRUE(frame.tableViewActive);
        EXPECT_EQ(view.Rows().rowCount(), 3) << keyword.toStdString();
        EXPECT_FALSE(view.Title().isVisible());
        // Without a title the list takes the whole inner area: 700 - 16 by 400 - 16.
        EXPECT_EQ(view.List().geometry(), QRect(8, 8, 684, 384));
        EXPECT_EQ(frame.titlePanes.last(), RowCountPane(3));
    }
}

// The columns come with the first row: an empty result has none.
TEST_F(View1Test, AnEmptyResultHasNoColumnsAndCannotBeSaved) {
    // No row matches, so no columns arrive and saving is not offered.
    ASSERT_TRUE(Show(Reference(u"SELECT * FROM Artikel WHERE Nr > 100"_s)));
    EXPECT_EQ(view.Rows().columnCount(), 0);
    EXPECT_EQ(frame.titlePanes.last(), RowCountPane(0));
    EXPECT_FALSE(view.CanSave());
}

TEST_F(View1Test, HeadingClicksSortByKindAndThenTheOtherWay) {
    ASSERT_TRUE(Show(Reference(u"SELECT Nr, Name FROM Artikel"_s)));
    QHeaderView& header = *view.List().horizontalHeader();
    const auto clickHeading = [&header](int column) {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 10, 5));
    };
    // A first click on a heading sorts ascending, a second click on the same heading sorts
    // descending, and another heading starts ascending again, its text compared without regard to
    // case.
    clickHeading(0);
    EXPECT_EQ(Column(view.Rows(), 0), QStringList({u"2"_s, u"9"_s, u"10"_s}));
    clickHeading(0);
    EXPECT_EQ(Column(view.Rows(), 0), QStringList({u"10"_s, u"9"_s, u"2"_s}));
    clickHeading(1);
    EXPECT_EQ(Column(view.Rows(), 1), QStringList({u"A"_s, u"b"_s, u"c"_s}));
}

struct FontCase {
    int zoom;
    int listPixels;
    bool listBold;
    int titlePixels;
};

class View1Fonts : public View1Test, public testing::WithParamInterface<FontCase> {};

TEST_P(View1Fonts, FollowTheTextSize) {
    const FontCase& c = GetParam();
    settings::Write(settings::kTextZoom, c.zoom);
    view.ApplyFonts();
    EXPECT_EQ(view.List().font().pixelSize(), c.listPixels);
    EXPECT_EQ(view.List().font().bold(), c.listBold);
    EXPECT_EQ(view.Title().font().pixelSize(), c.titlePixels);
    EXPECT_TRUE(view.Title().font().bold());
}

// Zoom levels 0 to 4 give growing sizes, with the list bold only at 4; the out-of-range levels 7
// and -1 get the same sizes as 2.
INSTANTIATE_TEST_SUITE_P(View1, View1Fonts,
                         testing::Values(FontCase{0, 9, false, 15}, FontCase{1, 10, false, 17},
                                         FontCase{2, 11, false, 19}, FontCase{3, 13, false, 21},
                                         FontCase{4, 15, true, 23}, FontCase{7, 11, false, 19},
                                         FontCase{-1, 11, false, 19}));

// With the driver stepping through the result, the third row fails as it is fetched.
TEST_F(View1Test, AnSqlErrorIsShownAndKeepsTheRowsReadBefore) {
    const QString connection = articles.Connection() + u";StepAPI=1"_s;
    // abs of the smallest 64-bit integer overflows only for Nr = 2, the third row, so the two rows
    // before it stay and exactly one message names the error.
    ASSERT_TRUE(Show(u"View1#"_s + connection +
                     u"#SELECT Nr, CASE WHEN Nr = 2 THEN abs(-9223372036854775807 - 1) ELSE Nr "
                     u"END FROM Artikel"_s));
    ASSERT_EQ(host.messages.messages.size(), 1);
    EXPECT_TRUE(host.messages.messages[0].contains(u"integer overflow"_s))
        << host.messages.messages[0].toStdString();
    EXPECT_EQ(view.Rows().rowCount(), 2);
    EXPECT_EQ(frame.titlePanes.last(), RowCountPane(2));
}

TEST_F(View1Test, ACancelledConnectionDialogShowsNoMessageAndAnEmptyList) {
    DialogAnswer<ConnectionDialog> cancel([](ConnectionDialog& dialog) {
        EXPECT_EQ(dialog.DataSourceField().text(), u"KeineSolcheQuelle"_s);
        EXPECT_EQ(dialog.UserField().text(), u"anna"_s);
        dialog.reject();
    });
    // The DSN names no known data source, so the connection fails and the dialog opens with the
    // DSN and UID from the reference; rejecting it ends the query with no rows and no message.
    ASSERT_TRUE(Show(u"View1#DSN=KeineSolcheQuelle;UID=anna#SELECT 1#Titel"_s));
    EXPECT_EQ(cancel.answered, 1);
    EXPECT_TRUE(host.messages.messages.isEmpty())
        << host.messages.messages.join(u'|').toStdString();
    EXPECT_EQ(view.Rows().rowCount(), 0);
    EXPECT_EQ(frame.titlePanes.last(), RowCountPane(0));
}

// The data source typed in the dialog is a user data source of the driver manager; the
// password typed reaches the driver and nothing else.
TEST_F(View1Test, TheConnectionDialogTriesAgainWithWhatWasTyped) {
    QFile odbcIni(temp.filePath(u"odbc.ini"_s));
    ASSERT_TRUE(odbcIni.open(QIODevice::WriteOnly));
    // A user odbc.ini that defines the data source Lager over the test file. ODBCINI points the
    // driver manager at it and is restored before any assertion can return early.
    odbcIni.write("[Lager]\nDriver=SQLite3\nDatabase=" + articles.Path().toUtf8() +
                  "\nNoCreat=1\n");
    odbcIni.close();
    const QByteArray previous = qgetenv("ODBCINI");
    qputenv("ODBCINI", odbcIni.fileName().toLocal8Bit());
    DialogAnswer<ConnectionDialog> login([](ConnectionDialog& dialog) {
        dialog.DataSourceField().setText(u"Lager"_s);
        dialog.PasswordField().setText(u"geheim"_s);
        dialog.accept();
    });
    const bool shown = Show(u"View1#DSN=Fehlt;UID=anna#SELECT Nr FROM Artikel"_s);
    if (previous.isNull()) {
        qunsetenv("ODBCINI");
    } else {
        qputenv("ODBCINI", previous);
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(login.answered, 1);
    EXPECT_EQ(view.Rows().rowCount(), 3);
    EXPECT_TRUE(host.messages.messages.isEmpty())
        << host.messages.messages.join(u'|').toStdString();
    // The log was cleared in the constructor, so any mention of the password would have come from
    // this query.
    EXPECT_FALSE(base::logText().contains(u"geheim"_s));
}

// Progress shows at most once a second while a long result comes in; Escape ends the query
// wherever the focus is in the window and keeps what was read.
TEST_F(View1Test, EscapeCancelsALongQueryAndKeepsTheRowsRead) {
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QSignalSpy ended(&view, &CView1::queryFinished);
    // The endless query keeps the view busy until the progress text reaches the pane.
    document.RequestPage(u"View1#"_s + articles.Connection() + u";StepAPI=1#"_s + kEndlessQuery);
    ASSERT_TRUE(test::WaitUntil(
        [this] { return frame.titlePanes.last().startsWith(u"Bereits eingelesen: "_s); },
        kTimeout));
    EXPECT_TRUE(view.QueryRunning());
    EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor);
    QTest::keyClick(&view.List(), Qt::Key_Escape);
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(kTimeout));
    EXPECT_FALSE(view.QueryRunning());
    EXPECT_GT(view.Rows().rowCount(), 0);
    EXPECT_EQ(frame.titlePanes.last(), RowCountPane(view.Rows().rowCount()));
    EXPECT_TRUE(host.messages.messages.isEmpty());
    EXPECT_NE(view.cursor().shape(), Qt::WaitCursor);
}

TEST_F(View1Test, AnotherPageEndsTheRunningQuery) {
    document.RequestPage(u"View1#"_s + articles.Connection() + u";StepAPI=1#"_s + kEndlessQuery);
    ASSERT_TRUE(test::WaitUntil([this] { return view.Rows().rowCount() > 0; }, kTimeout));
    // A page file path is not a database reference, so the frame switches away from the table view
    // and the running query must end.
    document.RequestPage(u"C:\\Seiten\\Start.xml"_s);
    EXPECT_FALSE(frame.tableViewActive);
    EXPECT_FALSE(view.QueryRunning());
    EXPECT_TRUE(links::WaitForWorkers(std::chrono::seconds(5)));
}

// The file follows the columns as dragged and the rows as sorted.
TEST_F(View1Test, SaveAsWritesTheTableAsShown) {
    ASSERT_TRUE(Show(Reference(u"SELECT Nr, Name, Preis FROM Artikel"_s)));
    ASSERT_TRUE(view.CanSave());
    // Moving Preis to the front and then sorting by logical column 1, Name, gives the column and
    // row order that the file must follow.
    view.List().horizontalHeader()->moveSection(2, 0);
    view.SortByColumn(1);
    view.SaveAs();
    auto* dialog = view.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({u"CSV Dateien (*.csv)"_s, u"Alle Dateien (*.*)"_s}));
    EXPECT_EQ(dialog->defaultSuffix(), u"csv"_s);
    // The file the user chose in it.
    const QString path = temp.filePath(u"artikel.csv"_s);
    // The view writes the file on this signal, as it would for a file the user picked.
    emit dialog->fileSelected(path);
    dialog->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every field is quoted, lines end in CRLF, and reals keep six decimals.
    EXPECT_EQ(file.readAll(), QByteArray("\"Preis\",\"Nr\",\"Name\"\r\n"
                                         "\"10.250000\",\"9\",\"A\"\r\n"
                                         "\"2.500000\",\"10\",\"b\"\r\n"
                                         "\"0.500000\",\"2\",\"c\"\r\n"));
}

TEST_F(View1Test, TheBackgroundTakesTheLookColourWhenPagesDo) {
    // With setting 1 the corner pixel must be the frame's fixed colour; with 0 it must be some
    // other colour.
    for (const int pagesTakeLookColour : {1, 0}) {
        settings::Write(settings::kPagesTakeLookColour, pagesTakeLookColour);
        view.RefreshBackground();
        const QColor corner = view.grab().toImage().pixelColor(2, 2);
        EXPECT_EQ(corner == ColourFromRef(0x00336699), pagesTakeLookColour == 1);
    }
}

// A server that many workstations share: the same view and the same file as with the file
// database.
TEST_F(View1Test, ShowsSortsAndSavesATableOfADatabaseServer) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The PostgreSQL cluster is shared between tests, so the table is dropped and created again to
    // start from known rows.
    database::test::PostgresCluster& server = database::test::SharedPostgresCluster();
    ASSERT_TRUE(server.IsRunning()) << server.Error().toStdString();
    database::test::ExecuteStatements(
        server.Connection(),
        {u"DROP TABLE IF EXISTS lager"_s,
         u"CREATE TABLE lager(nr integer, name varchar(20), preis double precision, "
         u"eingang date, aktiv boolean, kennung uuid)"_s,
         u"INSERT INTO lager VALUES (10, 'b', 2.5, '2013-06-27', true, "
         u"'6f9619ff-8b86-d011-b42d-00c04fc964ff'), (9, 'A', NULL, '2012-11-15', false, NULL), "
         u"(2, 'Ä', 0.5, NULL, NULL, NULL)"_s});
    ASSERT_TRUE(
        Show(u"View1#"_s + server.Connection() + u"#SELECT * FROM lager#Lager des Servers"_s));
    EXPECT_TRUE(host.messages.messages.isEmpty())
        << host.messages.messages.join(u'|').toStdString();
    ASSERT_EQ(view.Rows().rowCount(), 3);
    view.SortByColumn(0);
    EXPECT_EQ(Column(view.Rows(), 0), QStringList({u"2"_s, u"9"_s, u"10"_s}));
    const QString path = temp.filePath(u"lager.csv"_s);
    // Exports straight from the list, without the file dialog.
    ExportListToCsv(view.List(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is compared as Latin-1 text, so Ä must be written as one byte. NULLs become empty
    // fields, dates follow the German locale, booleans read true or false, and the uuid comes out
    // in upper case.
    EXPECT_EQ(QString::fromLatin1(file.readAll()),
              u"\"nr\",\"name\",\"preis\",\"eingang\",\"aktiv\",\"kennung\"\r\n"
              u"\"2\",\"Ä\",\"0.500000\",\"\",\"\",\"\"\r\n"
              u"\"9\",\"A\",\"\",\"15.11.2012\",\"false\",\"\"\r\n"
              u"\"10\",\"b\",\"2.500000\",\"27.06.2013\",\"true\","
              u"\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"\r\n"_s);
    QLocale::setDefault(previous);
}

} // namespace
} // namespace morvek::ui
