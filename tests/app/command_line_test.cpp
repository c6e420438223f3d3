/*
 * Checks how the command line is parsed into the command-line info and the start context. Switches
 * are expected to be accepted with "/" or "-" in any case, and their user and server values
 * upper-cased. The first plain argument becomes the start file. An argument that names an existing
 * file or folder is also expected to be a start file, even when it begins like a switch. The
 * fixture creates such entries in a temporary current folder.
 */
#include "app/command_line.h"
#include "config/start_context.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Parsed {
    CMyCommandLineInfo info;
    config::CStartContext context;
};

// Each call gets a fresh info and context, so no state carries from one case to the next.
Parsed Parse(const QStringList& arguments) {
    Parsed parsed;
    parsed.info.ParseCommandLine(arguments, parsed.context);
    return parsed;
}

// "-benutzerXYZ" is expected to switch user mode on despite its trailing letters. Of the two USER
// switches the later one, "b", wins as "B", and with no file the shell command is FileNew.
TEST(CommandLine, ReadsTheSwitchesInAnyCaseWithSlashOrDash) {
    const Parsed parsed = Parse({QStringLiteral("-benutzerXYZ"), QStringLiteral("/User=a"),
                                 QStringLiteral("-USER=b"), QStringLiteral("/server=qx")});
    EXPECT_TRUE(parsed.context.userMode);
    EXPECT_EQ(parsed.context.userName, QStringLiteral("B"));
    EXPECT_EQ(parsed.context.serverName, QStringLiteral("QX"));
    EXPECT_EQ(parsed.context.serverFromCommandLine, QStringLiteral("QX"));
    EXPECT_EQ(parsed.info.shellCommand, CMyCommandLineInfo::ShellCommand::FileNew);
}

// Only the first plain argument counts, and the unknown switch leaves user mode off and the user
// name empty.
TEST(CommandLine, TheFirstPlainArgumentIsTheStartFile) {
    const Parsed parsed = Parse({QStringLiteral("/home/u/portal/Start.xml"),
                                 QStringLiteral("-unbekannt"), QStringLiteral("zweite.xml")});
    EXPECT_EQ(parsed.info.fileName, QStringLiteral("/home/u/portal/Start.xml"));
    EXPECT_EQ(parsed.info.shellCommand, CMyCommandLineInfo::ShellCommand::FileOpen);
    EXPECT_FALSE(parsed.context.userMode);
    EXPECT_EQ(parsed.context.userName, QString());
}

// A current folder that holds a file and a folder whose names begin like switches.
class SwitchOrPathTest : public testing::Test {
protected:
    // The relative arguments "-Benutzer.xml" and "-USER=ordner" name these entries only while the
    // temporary folder is current. TearDown restores the folder for later tests.
    void SetUp() override {
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(files.Path(QString())));
        files.Write(u"-Benutzer.xml"_s, "<XML></XML>\n");
        ASSERT_TRUE(QDir().mkdir(u"-USER=ordner"_s));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    test::TempFiles files;
    QString previousFolder;
};

TEST_F(SwitchOrPathTest, AnArgumentThatIsAPathIsTheStartFile) {
    // The first entry of the file system root with a leading "/" gives an argument that starts
    // like a switch yet names an existing path.
    const QString rootEntry =
        u'/' + QDir::root().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).value(0);
    const struct {
        QString argument;
        bool startFile;
        bool userMode;
        QString userName;
    } cases[] = {
        {u"/BENUTZER"_s, false, true, {}},
        {u"-BENUTZER"_s, false, true, {}},
        {u"/benutzerXYZ"_s, false, true, {}},
        {u"/USER=x"_s, false, false, u"X"_s},
        {u"-user=x"_s, false, false, u"X"_s},
        {u"/unbekannt"_s, false, false, {}},
        {u"/Benutzerdaten/Portal/Start.xml"_s, true, false, {}},
        {u"-Benutzerdaten/Portal/Start.xml"_s, true, false, {}},
        {u"/USER=x/Portal/Start.xml"_s, true, false, {}},
        {u"-USER=x/Portal/Start.xml"_s, true, false, {}},
        {u"-Benutzer.xml"_s, true, false, {}},
        {u"-USER=ordner"_s, true, false, {}},
        {rootEntry, true, false, {}},
        {u"C:\\Start.xml"_s, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        const Parsed parsed = Parse({c.argument});
        // For every case IsSwitch must be the exact opposite of the start-file expectation.
        // fileName holds the argument unchanged only for a start file.
        EXPECT_EQ(CMyCommandLineInfo::IsSwitch(c.argument), !c.startFile);
        EXPECT_EQ(parsed.info.fileName, c.startFile ? c.argument : QString());
        EXPECT_EQ(parsed.context.userMode, c.userMode);
        EXPECT_EQ(parsed.context.userName, c.userName);
    }
}

TEST(CommandLine, RawCommandLineQuotesArgumentsWithBlanks) {
    // The argument with a blank is wrapped in double quotes, and the arguments are joined with one
    // blank. An empty list gives an empty string.
    EXPECT_EQ(RawCommandLine({QStringLiteral("/USER=x"), QStringLiteral("C:\\Mein Portal\\s.xml")}),
              QStringLiteral("/USER=x \"C:\\Mein Portal\\s.xml\""));
    EXPECT_EQ(RawCommandLine({}), QString());
}

} // namespace
} // namespace morvek::app
