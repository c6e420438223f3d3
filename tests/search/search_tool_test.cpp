/*
 * Runs the morvek-search tool as a separate process on the fixture portal and checks its output
 * and exit code. The lines cases check the tab-separated hit list on standard output, and the CSV
 * tests the file written with --csv. The trouble cases cover usage and argument errors. The broken
 * cases show how messages from reading bad files reach standard error while the search goes on.
 * Exit code 0 comes with hits, 1 with none, 2 when the run cannot be done.
 */
#include "search_fixture.h"
#include "support/fixtures.h"
#include "support/printers.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::search {
namespace {

using namespace Qt::Literals::StringLiterals;

QString StartFile() {
    return test::SearchRoot() + u"/Start.xml"_s;
}

// morvek-search as a process, with settings and temporary files of its own.
class SearchTool : public testing::Test {
protected:
    // Each run gets its own config and temporary folder below home, so settings and temporary
    // files from elsewhere do not leak in. QT_LOGGING_RULES is removed so that logging set by the
    // caller cannot add text to standard error, which the tests compare.
    test::ToolRun Search(const QStringList& arguments) const {
        test::ToolOptions options;
        options.environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        options.environment.insert(u"TMPDIR"_s, home.path());
        options.environment.remove(u"QT_LOGGING_RULES"_s);
        return test::RunTool(QStringLiteral(MORVEK_SEARCH), arguments, options);
    }

    QTemporaryDir home;
};

struct LinesCase {
    const char* name;
    QStringList switches;
    const char16_t* term;
    QStringList lines; // "%1" stands for the fixture folder
    int exitCode;
};

class SearchToolLines : public SearchTool, public testing::WithParamInterface<LinesCase> {};

TEST_P(SearchToolLines, PrintOneLinePerHitInTheDialogsOrder) {
    const LinesCase& c = GetParam();
    // The switches come before the start file and the term.
    const test::ToolRun run =
        Search(c.switches + QStringList{StartFile(), QString::fromUtf16(c.term)});
    QString expected;
    for (const QString& line : c.lines) {
        // arg fills %1 with the fixture folder; each line ends in \n, not \r\n.
        expected += line.arg(test::SearchRoot()) + u'\n';
    }
    EXPECT_EQ(QString::fromUtf8(run.out), expected);
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(run.exitCode, c.exitCode);
}

// Without switches each line is area, tree text, value and file, tab-separated. Lines are sorted
// by area, tree text, then value, so "Die Preisliste ..." comes before "Preisliste". /BENUTZER
// drops the file column, and the global file's hit has an empty area and tree text. /USER=tester
// still lists the Verwaltung area. No hits gives no output and exit code 1.
INSTANTIATE_TEST_SUITE_P(
    SearchTool, SearchToolLines,
    testing::Values(
        LinesCase{
            "SortedByAreaTreeTextAndValue",
            {},
            u"preisliste",
            {u"Allgemein\tPreise\tDie Preisliste ersetzt die alte Preisliste.\t%1\\Preise.xml"_s,
             u"Allgemein\tPreise\tPreisliste\t%1\\Preise.xml"_s,
             u"Verwaltung\tPreise intern\tDie Preisliste ersetzt die alte Preisliste.\t"
             u"%1\\Preise.xml"_s,
             u"Verwaltung\tPreise intern\tPreisliste\t%1\\Preise.xml"_s},
            0},
        LinesCase{"UserModeWithoutFile",
                  {u"/BENUTZER"_s},
                  u"köln",
                  {u"\t\tZentrale = Köln Mitte,"_s, u"Allgemein\tWillkommen\tWillkommen in köln"_s,
                   u"Allgemein\tWillkommen\tZentrale KöLN"_s},
                  0},
        LinesCase{"AnAreaTheUserDoesNotHold",
                  {u"/USER=tester"_s},
                  u"nur intern",
                  {u"Verwaltung\tIntern\tNur intern\t%1\\Intern.xml"_s},
                  0},
        LinesCase{"NoHits", {}, u"Bonn", {}, 1}),
    [](const testing::TestParamInfo<LinesCase>& param) { return std::string(param.param.name); });

TEST_F(SearchTool, WritesTheListAsCsvInIso88591) {
    const QString csv = home.filePath(u"treffer.csv"_s);
    // With --csv the list goes to the file named next, and nothing goes to standard output.
    const test::ToolRun run = Search({StartFile(), u"köln"_s, u"--csv"_s, csv});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file column holds the folder followed by a backslash and the name; encodeName gives the
    // folder's bytes.
    const QByteArray willkommen = QFile::encodeName(test::SearchRoot()) + "\\Willkommen.xml";
    const QByteArray global = QFile::encodeName(test::SearchRoot()) + "\\Global.xml";
    // The header has four quoted columns, lines end in CRLF, and ö is its single ISO 8859-1 byte.
    // The rows come in the same order as the user-mode lines above.
    EXPECT_EQ(file.readAll(), "\"Bereich\",\"Baumtext\",\"gefundener Wert\",\"Datei\"\r\n"
                              "\"\",\"\",\"Zentrale = K\xF6ln Mitte,\",\"" +
                                  global +
                                  "\"\r\n"
                                  "\"Allgemein\",\"Willkommen\",\"Willkommen in k\xF6ln\",\"" +
                                  willkommen +
                                  "\"\r\n"
                                  "\"Allgemein\",\"Willkommen\",\"Zentrale K\xF6LN\",\"" +
                                  willkommen + "\"\r\n");
}

TEST_F(SearchTool, WritesTheColumnsOfUserModeAsCsv) {
    const QString csv = home.filePath(u"treffer.csv"_s);
    // Bonn has no hits, so the exit code is 1, yet the CSV file is still written.
    const test::ToolRun run = Search({u"/BENUTZER"_s, StartFile(), u"Bonn"_s, u"--csv"_s, csv});
    EXPECT_EQ(run.exitCode, 1);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In user mode the Datei column is left out of the header, as it is in the lines.
    EXPECT_EQ(file.readAll(), "\"Bereich\",\"Baumtext\",\"gefundener Wert\"\r\n");
}

struct TroubleCase {
    const char* name;
    QStringList arguments; // "%1" stands for the fixture folder
    const char* error;     // the start of standard error
};

class SearchToolTrouble : public SearchTool, public testing::WithParamInterface<TroubleCase> {};

TEST_P(SearchToolTrouble, EndsWithExitCode2) {
    QStringList arguments;
    for (const QString& argument : GetParam().arguments) {
        // Only arguments holding %1 go through arg, since arg on a text without a placeholder
        // warns.
        arguments.append(argument.contains(u"%1"_s) ? argument.arg(test::SearchRoot()) : argument);
    }
    const test::ToolRun run = Search(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    // Only the start of standard error is compared; the full text is printed if it differs.
    EXPECT_TRUE(run.err.startsWith(GetParam().error)) << run.err.toStdString();
}

// No arguments, no term, or --csv without a file name print the usage. OnlySwitches expects an
// empty start, so it checks only exit code 2 and empty standard output. A missing start file and a
// folder given as start file give a message that starts with a slash.
INSTANTIATE_TEST_SUITE_P(
    SearchTool, SearchToolTrouble,
    testing::Values(TroubleCase{"NoArguments", {}, "Aufruf: morvek-search"},
                    TroubleCase{"NoTerm", {u"%1/Start.xml"_s}, "Aufruf: morvek-search"},
                    TroubleCase{"CsvWithoutFile",
                                {u"%1/Start.xml"_s, u"x"_s, u"--csv"_s},
                                "Aufruf: morvek-search"},
                    TroubleCase{"OnlySwitches", {u"/BENUTZER"_s, u"x"_s}, ""},
                    TroubleCase{"EmptyTerm",
                                {u"%1/Start.xml"_s, u""_s},
                                "Feld Suchbegriff darf nicht leer sein\n"},
                    TroubleCase{"MissingStartFile", {u"%1/Fehlt.xml"_s, u"x"_s}, "/"},
                    TroubleCase{"StartFileIsAFolder", {u"%1"_s, u"x"_s}, "/"}),
    [](const testing::TestParamInfo<TroubleCase>& param) { return std::string(param.param.name); });

// The reader's messages go to standard error; the other files are still searched, and a
// start file the reader cannot take leaves the search incomplete.
struct BrokenCase {
    const char* name;
    QByteArray start;
    QByteArray page;
    const char* lines;
    int exitCode;
    const char* message; // part of standard error
};

class SearchToolBroken : public SearchTool, public testing::WithParamInterface<BrokenCase> {};

TEST_P(SearchToolBroken, ShowsTheReadersMessageAndSearchesOn) {
    test::TempFiles files;
    const QString start = files.Write(u"Start.xml"_s, GetParam().start);
    // Baum.xml holds one item whose page is Seite.xml in the same folder, named through
    // %ZORV_Root%.
    files.Write(u"Baum.xml"_s, "<XML><ITEM><TEXT>Seite</TEXT><DATEI>%ZORV_Root%\\Seite.xml"
                               "</DATEI></ITEM></XML>\n");
    files.Write(u"Seite.xml"_s, GetParam().page);
    // /BENUTZER: lines have three columns.
    const test::ToolRun run = Search({u"/BENUTZER"_s, start, u"portal"_s});
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.out, QByteArray(GetParam().lines));
    // The message is only checked for being contained, since more text can surround it.
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
}

// In Page, the broken TEXT tag in Seite.xml is reported, yet the start file's Portal is still
// listed with an empty area and tree text, and the exit code is 0. In StartFile, the start file is
// cut inside a tag, so nothing is listed and the exit code is 2.
INSTANTIATE_TEST_SUITE_P(
    SearchTool, SearchToolBroken,
    testing::Values(BrokenCase{"Page",
                               "<XML><BEREICH><NAME>Portal</NAME><TREE>%ZORV_Root%\\Baum.xml</TREE>"
                               "</BEREICH></XML>\n",
                               "<XML><TEXT>Portal\n<TEXT</XML>\n", "\t\tPortal\n", 0,
                               "Tag nicht erlaubt in Datei: "},
                    BrokenCase{"StartFile", "<XML><NAME>Portal</NAME>\n<BEREICH\n</XML>\n",
                               "<XML></XML>\n", "", 2, "Zeichen > fehlt"}),
    [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace morvek::search
