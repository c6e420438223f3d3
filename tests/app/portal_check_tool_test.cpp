/*
 * Runs the portal checker as a separate program and compares its standard output, with the
 * portal's folder replaced by ROOT, and its exit code with what each CheckCase expects. The runs
 * show exit code 1 with faults, 0 for a clean portal and 2 without a start file. The tool's home
 * and working folders are fresh temporary folders that must still be empty after the run, so a
 * check may write no files.
 */
#include "support/fixtures.h"
#include "support/printers.h"
#include "support/tool_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

// The fixture portal holds one fault of every kind the checker knows; ROOT stands for its
// folder. Each line is one planted fault, the nested ones after the files that reach them.
constexpr const char* kFixtureReport =
    "ROOT/Start.xml:8: Warnung: Recht Gast ist in der globalen Datei nicht definiert\n"
    "ROOT/Start.xml:5: Fehler: Bereichssymbol 56 gibt es nicht (0 bis 55)\n"
    "ROOT/Baum/Haupt.xml:10: Fehler: Baumsymbol 121 gibt es nicht (-1 bis 120)\n"
    "ROOT/Baum/Haupt.xml:14: Warnung: Baumeintrag ohne Text\n"
    "ROOT/Baum/Haupt.xml:20: Fehler: Datenbankverweis ohne Verbindung oder Abfrage\n"
    "ROOT/Baum/Haupt.xml:24: Warnung: Variable %Unbekannt% ist nirgends definiert und wird durch "
    "nichts ersetzt\n"
    "ROOT/Baum/Haupt.xml:28: Fehler: Ebene 5 hat keinen übergeordneten Eintrag: der Baum endet "
    "hier\n"
    "ROOT/Start.xml:11: Fehler: ROOT\\Baum\\Fehlt.xml wurde nicht gefunden.\n"
    "ROOT/Baum/Tief.xml:5: Fehler: Ebene 99 liegt außerhalb von -1 bis 98: der Baum endet hier\n"
    "ROOT/Baum/Kaputt.xml:4: Fehler: Syntaxfehler in Datei: ROOT\\Baum\\Kaputt.xml in Zeile: (4) "
    "     <TEXT>Kaputt</TEXT Zeichen > fehlt\n"
    "ROOT/Seiten/Start.xml:10: Fehler: Programm nicht gefunden: ROOT\\Programme\\fehlt.sh\n"
    "ROOT/Seiten/Start.xml:4: Fehler: Stildatei nicht gefunden: ROOT\\Seiten\\Stil.css\n"
    "ROOT/Seiten/Start.xml:5: Fehler: Hintergrundbild nicht gefunden: "
    "ROOT\\Seiten\\Hintergrund.png\n"
    "ROOT/Seiten/Start.xml:17: Fehler: Bild nicht gefunden: ROOT\\Bilder\\Fehlt.png\n"
    "ROOT/Seiten/Start.xml:21: Fehler: Film nicht gefunden: ROOT\\Seiten\\Film.flv\n"
    "ROOT/Seiten/Start.xml:27: Fehler: Verweisziel nicht gefunden: "
    "ROOT\\Dokumente\\Anleitung.pdf\n"
    "ROOT/Seiten/Start.xml:41: Warnung: Adresse nicht geprüft: http://www.example.org/\n"
    "ROOT/Baum/Haupt.xml:16: Fehler: ROOT\\Seiten\\Fehlt.xml wurde nicht gefunden.\n"
    "ROOT/Seiten/Weiter.xml:6: Fehler: Tag nicht erlaubt in Datei: ROOT\\Seiten\\Weiter.xml in "
    "Zeile: (6)  <FALSCH>Fehler</FALSCH> <FALSCH>\n"
    "ROOT/Seiten/Start.xml:37: Fehler: ROOT\\Seiten\\Verloren.xml wurde nicht gefunden.\n"
    "ROOT/Seiten/Waise.xml:0: Warnung: Seite wird von keinem Baumeintrag und keinem Link erreicht\n"
    "16 Fehler, 5 Warnungen in 7 Dateien\n";

// One run of the checker; name also becomes the test's name.
struct CheckCase {
    const char* name;
    QStringList arguments; // "START" is replaced by the portal's start file
    const char* portal;    // relative to the fixtures, or nullptr
    const char* report;    // standard output, ROOT for the portal's folder
    int exitCode;
};

class CheckTool : public testing::TestWithParam<CheckCase> {
protected:
    // XDG_CONFIG_HOME and TMPDIR point into home, so settings and temporary files written by the
    // tool land where the test checks for emptiness; QT_LOGGING_RULES is removed so that no
    // outside logging rules act on the run.
    test::ToolRun Check(const QStringList& arguments) const {
        test::ToolOptions options;
        options.environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        options.environment.insert(u"TMPDIR"_s, home.path());
        options.environment.remove(u"QT_LOGGING_RULES"_s);
        options.workingDirectory = work.path();
        return test::RunTool(QStringLiteral(MORVEK_CHECK), arguments, options);
    }

    QTemporaryDir home;
    QTemporaryDir work;
};

// A case without portal passes its arguments unchanged and leaves root empty, so the report is
// compared as it is.
TEST_P(CheckTool, ReportsEveryFaultOnceAtItsLine) {
    const CheckCase& c = GetParam();
    QString root;
    QStringList arguments = c.arguments;
    if (c.portal) {
        root = QDir::cleanPath(test::FixturePath(c.portal));
        arguments.replaceInStrings(u"START"_s, root + u"/Start.xml"_s);
    }
    const test::ToolRun run = Check(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    QString report = QString::fromUtf8(run.out);
    if (!root.isEmpty()) {
        // Replacing the folder makes the expected report independent of where the fixtures lie;
        // paths the tool writes with backslashes after the folder still match as ROOT\...
        report.replace(root, u"ROOT"_s);
    }
    EXPECT_EQ(report, QString::fromUtf8(c.report));
    // The sample's clocks and films would bring their player files along in a conversion.
    EXPECT_TRUE(QDir(work.path()).isEmpty()) << "the check wrote files of its own";
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << "the check wrote files of its own";
}

// The missing portal counts 0 files in its summary, while the sample run's /USER argument comes
// before the start file.
INSTANTIATE_TEST_SUITE_P(
    Portals, CheckTool,
    testing::Values(
        CheckCase{"FixtureWithOneFaultOfEachKind", {u"START"_s}, "check", kFixtureReport, 1},
        CheckCase{"SamplePortalIsClean",
                  {u"/USER=gast"_s, u"START"_s},
                  "../../sample",
                  "0 Fehler, 0 Warnungen in 16 Dateien\n",
                  0},
        CheckCase{"WithoutStartFile", {}, nullptr, "", 2},
        CheckCase{"MissingStartFile",
                  {u"START"_s},
                  "missing",
                  "ROOT/Start.xml:0: Fehler: ROOT/Start.xml wurde nicht gefunden.\n"
                  "1 Fehler, 0 Warnungen in 0 Dateien\n",
                  1}),
    [](const testing::TestParamInfo<CheckCase>& param) { return param.param.name; });

} // namespace
} // namespace morvek::app
