/*
 * Runs the morvek-report executable as a separate process on small portals written into a
 * temporary folder, then checks its exit code, standard output and standard error. Each portal is
 * one start file that names a global file and one area whose tree file sits beside it. The
 * parameterised suites change one ingredient at a time: a syntax error, an unknown tag, a missing
 * global file, or a device or pipe in place of a file. The process gets its own config and temp
 * folders, and a logging-rules variable is present only when a test sets one, so the caller's
 * environment cannot change what the tool prints.
 */
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/printers.h"
#include "support/tool_run.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

// A global file with one standard local section that sets one variable.
const QByteArray
    kGlobal("<ENVIRONMENT><LOKAL name=\"standard\">ORT = hier,</LOKAL></ENVIRONMENT>\n");
// A tree of a single top-level item.
const QByteArray kTree("<NAVIGATION>\n<ITEM><TEXT>Willkommen</TEXT><EBENE>0</EBENE></ITEM>\n"
                       "</NAVIGATION>\n");

// The exact standard-error text the tool prints for a path that is no regular file.
QString NotAFile(const QString& path) {
    return path + u" ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_s;
}

// A portal of one area in a folder of its own, read by morvek-report as a process.
class ReportTool : public testing::Test {
protected:
    // Writes Start.xml with the given global and tree paths in file-system encoding and returns
    // its path. `more` goes just before the closing tag, so a case can add a broken second area.
    QString WriteStart(const QString& global, const QString& tree,
                       const QByteArray& more = {}) const {
        return files.Write(u"Start.xml"_s, "<XML>\n<GLOBAL>" + QFile::encodeName(global) +
                                               "</GLOBAL>\n<BEREICH><NAME>Allgemein</NAME>"
                                               "<ICON>3</ICON><TREE>" +
                                               QFile::encodeName(tree) + "</TREE></BEREICH>\n" +
                                               more + "</XML>\n");
    }
    QString Write(const char* name, const QByteArray& text) const {
        return files.Write(QString::fromLatin1(name), text);
    }

    // Gives the tool a config home and a temp folder inside `home`. Any inherited QT_LOGGING_RULES
    // is dropped, so category lines appear only when a test passes rules.
    test::ToolRun Report(const QStringList& arguments, const QString& loggingRules = {}) const {
        test::ToolOptions options;
        options.environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        options.environment.insert(u"TMPDIR"_s, home.path());
        options.environment.remove(u"QT_LOGGING_RULES"_s);
        if (!loggingRules.isEmpty()) {
            options.environment.insert(u"QT_LOGGING_RULES"_s, loggingRules);
        }
        // MORVEK_REPORT is the tool's path, defined at build time.
        return test::RunTool(QStringLiteral(MORVEK_REPORT), arguments, options);
    }

    test::TempFiles files;
    QTemporaryDir home;
};

struct MessageCase {
    const char* name;
    QByteArray moreStart; // lines before the end of the start file
    QByteArray tree;
    // False makes the start file point at Fehlt.xml, which is never written.
    bool globalExists;
    const char* message; // part of standard error; nullptr: nothing there, exit code 0
};

class ReportToolMessages : public ReportTool, public testing::WithParamInterface<MessageCase> {};

// A report of a portal that the viewer would complain about is no clean report.
TEST_P(ReportToolMessages, AnyMessageMakesTheExitCode1) {
    const MessageCase& c = GetParam();
    const QString global =
        c.globalExists ? Write("Global.xml", kGlobal) : files.Path(u"Fehlt.xml"_s);
    // The global and tree files are written first, so their paths exist when the start file names
    // them.
    const test::ToolRun run = Report({WriteStart(global, Write("Baum.xml", c.tree), c.moreStart)});
    // The exit code is 1 exactly when a message is expected.
    EXPECT_EQ(run.exitCode, c.message ? 1 : 0);
    if (c.message) {
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    } else {
        // A clean portal leaves standard error entirely empty.
        EXPECT_EQ(run.err, QByteArray());
    }
    // Even with messages, the report still reaches the area section.
    EXPECT_TRUE(run.out.contains("\nBereiche:\n")) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ReportTool, ReportToolMessages,
    testing::Values(
        MessageCase{"Clean", {}, kTree, true, nullptr},
        MessageCase{"SyntaxErrorInTheStartFile", "<BEREICH><NAME>Zweiter</NAME\n", kTree, true,
                    "Syntaxfehler in Datei: "},
        MessageCase{
            "UnknownTagInTheTree", {}, "<ITEM><FOO>\n", true, "Tag nicht erlaubt in Datei: "},
        MessageCase{"MissingGlobalFile",
                    {},
                    kTree,
                    false,
                    "Fehlt.xml wurde nicht "
                    "gefunden."}),
    [](const testing::TestParamInfo<MessageCase>& param) { return std::string(param.param.name); });

enum class Role { Start, Global, Tree };

struct SpecialCase {
    const char* name;
    // Which of the three files the special file replaces.
    Role role;
    bool fifo; // else the endless device /dev/zero
};

class ReportToolDeviceFiles : public ReportTool, public testing::WithParamInterface<SpecialCase> {};

// Devices and pipes are no portal files: reading one would never end or never begin.
TEST_P(ReportToolDeviceFiles, AreReportedAsFilesThatCannotBeOpened) {
    // Made in every case, including the /dev/zero ones, because the choice below only picks a
    // path.
    const test::Fifo fifo;
    const SpecialCase& c = GetParam();
    const QString special = c.fifo ? fifo.Path() : u"/dev/zero"_s;
    const QString global = c.role == Role::Global ? special : Write("Global.xml", kGlobal);
    const QString tree = c.role == Role::Tree ? special : Write("Baum.xml", kTree);
    // Exactly one of the start, global or tree files is the special file; the others are ordinary
    // files.
    const test::ToolRun run = Report({c.role == Role::Start ? special : WriteStart(global, tree)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(NotAFile(special))) << run.err.toStdString();
    // The area line appears only when the start file itself is ordinary; a special start file
    // leaves no area to report.
    EXPECT_EQ(run.out.contains("  Allgemein  [Icon 3]"), c.role != Role::Start);
}

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolDeviceFiles,
                         testing::Values(SpecialCase{"StartDevice", Role::Start, false},
                                         SpecialCase{"StartFifo", Role::Start, true},
                                         SpecialCase{"GlobalDevice", Role::Global, false},
                                         SpecialCase{"GlobalFifo", Role::Global, true},
                                         SpecialCase{"TreeDevice", Role::Tree, false},
                                         SpecialCase{"TreeFifo", Role::Tree, true}),
                         [](const testing::TestParamInfo<SpecialCase>& param) {
                             return std::string(param.param.name);
                         });

// The log window of a user stays empty; the logging category still traces the run.
TEST_F(ReportTool, TheLogCategoryTracesAUsersRunOnStandardError) {
    const QString start = WriteStart(Write("Global.xml", kGlobal), Write("Baum.xml", kTree));
    // /BENUTZER runs the tool as a user, and the info rule switches the category on.
    const test::ToolRun run = Report({u"/BENUTZER"_s, start}, u"morvek.log.info=true"_s);
    EXPECT_EQ(run.exitCode, 0);
    const QString err = QString::fromUtf8(run.err);
    // Each traced line carries the category prefix and ends in a single newline.
    EXPECT_TRUE(err.contains(u"morvek.log: Startdatei: "_s + start + u'\n'))
        << run.err.toStdString();
    EXPECT_TRUE(
        err.contains(u"morvek.log: Globale Datei: "_s + files.Path(u"Global.xml"_s) + u'\n'))
        << run.err.toStdString();
}

// Each value refers twice to the one before: unbounded, V30 alone would need 128 GiB.
TEST_F(ReportTool, DoublingVariablesOfTheGlobalFileAreCut) {
    // V0 holds 64 characters and each Vn is two copies of Vn-1, so uncut Vn has 64·2^n characters.
    // V14 is 64·16384 = 1048576, within the limit of 1048586, while V15 would be 2097152, so V15
    // is the first value cut.
    QByteArray section = "V0 = " + QByteArray(64, 'x') + ",\n";
    for (int i = 1; i <= 30; ++i) {
        // The line becomes, for example, "V1 = %V0%%V0%,", which refers twice to the previous
        // variable.
        section += QStringLiteral("V%1 = %V%2%%V%2%,\n").arg(i).arg(i - 1).toLatin1();
    }
    const QString global = Write("Global.xml", "<ENVIRONMENT>\n<LOKAL name=\"standard\">\n" +
                                                   section + "</LOKAL>\n</ENVIRONMENT>\n");
    const test::ToolRun run =
        Report({WriteStart(global, Write("Baum.xml", kTree))}, u"morvek.log.info=true"_s);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("morvek.log: Variable V15: Wert nach 1048586 Zeichen "
                                 "abgeschnitten\n"));
    // V30 is built from cut values and is cut again, so it ends up exactly 1048586 'x' characters
    // long.
    const QByteArray lastValue = "  Lokal  V30 = " + QByteArray(1048586, 'x') + '\n';
    EXPECT_TRUE(run.out.contains(lastValue));
}

} // namespace
} // namespace morvek::app
