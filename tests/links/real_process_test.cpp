/*
 * Starts a real helper program through the launch functions and checks, from the JSON record the
 * helper writes, the program path, arguments, working folder and environment it actually got. The
 * fixture installs recording messages, settings that map drive C: to a temporary folder, and a
 * desktop double with a viewer for PDF, text and XML files that records what it is asked to open.
 * Launches run on worker threads and report failures as messages from there, so each check waits
 * for the workers first. ModeBitsTest adds files with every execute bit set, to show that content
 * and not the mode makes a program.
 */
#include "config/variable_store.h"
#include "links/link_dispatch.h"
#include "links/program_launch.h"
#include "links/worker_threads.h"
#include "pagegen/program_table.h"
#include "support/fake_host.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>
#include <cerrno>
#include <gtest/gtest.h>

namespace morvek::links {
namespace {

// How the helper program was started, as it recorded it.
struct StartRecord {
    // The helper's own path as it saw it.
    QString program;
    QStringList arguments; // after the record file
    QString folder;
    // Variable name to value, as the helper found them in its environment.
    QJsonObject environment;
};

// Starts real processes of the helper program, with the real environment and programs but
// recorded messages and a drive C: mapped to a temporary folder.
class RealProcessTest : public testing::Test {
protected:
    // scope is built from the addresses of the three doubles and record from folder, all declared
    // before them, so reordering the members would hand out objects not yet constructed.
    RealProcessTest()
        : scope(platform::Host{.messages = &messages, .settings = &settings, .desktop = &desktop}),
          record(folder.filePath(QStringLiteral("record.json"))) {
        settings.SetValue(QStringLiteral("Drives"), QStringLiteral("C"), folder.path());
        // Only these three types get a program; a PNG file has none, which the test of documents
        // that cannot be opened relies on.
        for (const char* type : {"application/pdf", "text/plain", "application/xml"}) {
            desktop.programs.insert(QString::fromLatin1(type), QStringLiteral("/usr/bin/viewer"));
        }
    }
    // The destructor body runs before the members are destroyed, so no worker outlives the doubles
    // or the temporary folder.
    ~RealProcessTest() override { EXPECT_TRUE(WaitForWorkers(std::chrono::seconds(5))); }

    // The helper's path comes from a macro the build defines.
    static QString Helper() { return QStringLiteral(MORVEK_START_RECORD_HELPER); }

    // The record of the helper, once it has been written.
    StartRecord ReadRecord() const {
        // The launch worker must have ended first; qWaitFor then polls, with its default timeout,
        // until the helper, which runs on its own, has written the file.
        EXPECT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
        EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(record); }));
        QFile file(record);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        QStringList arguments;
        for (const QJsonValue& argument : json[QStringLiteral("arguments")].toArray()) {
            arguments.append(argument.toString());
        }
        // Missing keys give empty strings and an empty object, so a broken record fails the
        // comparisons rather than the read.
        return {json[QStringLiteral("program")].toString(), arguments,
                json[QStringLiteral("folder")].toString(),
                json[QStringLiteral("environment")].toObject()};
    }

    // canonicalPath resolves links in the temporary folder's path so it matches the folder the
    // helper reports; for a folder that does not exist it returns an empty string.
    QString Canonical(const QString& relative) const {
        return QDir(folder.filePath(relative)).canonicalPath();
    }

    test::RecordingMessageSink messages;
    test::FakeSettings settings;
    test::FakeDesktopApplications desktop;
    platform::ScopedHost scope;
    QTemporaryDir folder;
    QString record;
};

TEST_F(RealProcessTest, ProgramGetsItsParameterTextAndWorkingFolder) {
    QDir().mkpath(folder.filePath(QStringLiteral("work")));
    // The parameter text is split like a command line: the double blank adds nothing, the quotes
    // keep "b c" as one argument, and the folder's trailing slash is accepted.
    ASSERT_TRUE(LaunchProcess(folder.filePath(QStringLiteral("work/")), Helper(),
                              record + QStringLiteral(" -a  \"b c\" "), 0));
    const StartRecord started = ReadRecord();
    EXPECT_EQ(started.program, Helper());
    EXPECT_EQ(started.arguments, (QStringList{QStringLiteral("-a"), QStringLiteral("b c")}));
    EXPECT_EQ(started.folder, Canonical(QStringLiteral("work")));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(RealProcessTest, PortalPathsAreMappedAndAnUnquotedProgramMayHoldBlanks) {
    QDir().mkpath(folder.filePath(QStringLiteral("my tools")));
    QDir().mkpath(folder.filePath(QStringLiteral("Daten")));
    const QString copy = folder.filePath(QStringLiteral("my tools/recorder"));
    // The copy sits in a folder whose name holds a blank and is started below by its C: path,
    // without quotes.
    ASSERT_TRUE(QFile::copy(Helper(), copy));
    ASSERT_TRUE(LaunchProcess(QStringLiteral("C:\\Daten\\"),
                              QStringLiteral("C:\\my tools\\recorder"),
                              record + QStringLiteral(" /x"), 0));
    const StartRecord started = ReadRecord();
    // The portal path C:\my tools\recorder resolved to the copy below the mapped folder.
    EXPECT_EQ(started.program, copy);
    EXPECT_EQ(started.arguments, QStringList{QStringLiteral("/x")});
    EXPECT_EQ(started.folder, Canonical(QStringLiteral("Daten")));
}

TEST_F(RealProcessTest, ProgramWithoutWorkingFolderStartsInTheViewersFolder) {
    ASSERT_TRUE(LaunchProcess({}, Helper(), record, 0));
    // An empty working folder leaves the child in the current folder of this process.
    EXPECT_EQ(ReadRecord().folder, QDir::currentPath());
}

TEST_F(RealProcessTest, ProgramInheritsSystemVariablesButNotLocalOnes) {
    config::CVariableStore variables;
    // The third argument true makes a system variable and false a local one; the value holds a
    // non-ASCII letter, so its encoding is checked on the way.
    variables.SetVariable(QStringLiteral("MORVEK_LINK_SYSTEM"), QStringLiteral("Wert mit ä"), true);
    variables.SetVariable(QStringLiteral("MORVEK_LINK_LOCAL"), QStringLiteral("lokal"), false);
    ASSERT_TRUE(LaunchProcess({}, Helper(), record, 0));
    const QJsonObject environment = ReadRecord().environment;
    // Removed here so the variable does not stay in this process's environment for later tests.
    qunsetenv("MORVEK_LINK_SYSTEM");
    EXPECT_EQ(environment[QStringLiteral("MORVEK_LINK_SYSTEM")].toString(),
              QStringLiteral("Wert mit ä"));
    EXPECT_FALSE(environment.contains(QStringLiteral("MORVEK_LINK_LOCAL")));
}

TEST_F(RealProcessTest, FailedCreationShowsTheSystemsText) {
    QFile plain(folder.filePath(QStringLiteral("plain.exe")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // A missing program and a missing working folder give ENOENT, a plain file without execute
    // bits gives EACCES, and a drive letter with no mapping counts as a missing folder.
    const struct {
        QString workingFolder;
        QString program;
        int error;
    } cases[] = {
        {{}, folder.filePath(QStringLiteral("missing.exe")), ENOENT},
        {{}, plain.fileName(), EACCES},
        {folder.filePath(QStringLiteral("no folder/")), Helper(), ENOENT},
        {QStringLiteral("Q:\\"), Helper(), ENOENT},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // LaunchProcess returns true although creation fails, and the error arrives later as a
        // message from the worker.
        ASSERT_TRUE(LaunchProcess(c.workingFolder, c.program, record, 0));
        // Waiting after each launch keeps the messages in case order.
        ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
        // The user sees the system's text for the error number, as qt_error_string gives it.
        expected.append(qt_error_string(c.error));
    }
    EXPECT_EQ(messages.messages, expected);
    // No case got as far as starting the helper.
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(RealProcessTest, CommandLineRunsWithoutWaiting) {
    // The command line is split at blanks; the record path comes first and is not among the
    // recorded arguments.
    EXPECT_TRUE(RunCommandLine(Helper() + u' ' + record + QStringLiteral(" eins zwei")));
    EXPECT_EQ(ReadRecord().arguments,
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    // A missing program makes RunCommandLine return false, without any message to the user.
    EXPECT_FALSE(RunCommandLine(folder.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// The program cannot read the portal's paths: parameters that name files of the portal get
// their host paths, through the shell and as a process of its own.
TEST_F(RealProcessTest, ParametersThatArePortalPathsReachTheProgramAsHostPaths) {
    QDir().mkpath(folder.filePath(QStringLiteral("Dokumente")));
    QFile manual(folder.filePath(QStringLiteral("Dokumente/Handbuch.txt")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    // The pieces are an existing file by its C: path, a host path written with a backslash, an
    // option, and the C: path of a file that does not exist.
    const QString parameter = record + QStringLiteral(" C:\\Dokumente\\Handbuch.txt ") +
                              folder.path() + QStringLiteral("\\Dokumente /e C:\\fehlt.txt");
    // Only pieces that name existing files are changed: the backslash host path becomes the
    // folder's normal path, while /e and the missing C:\fehlt.txt pass unchanged.
    const QStringList expected{manual.fileName(), folder.filePath(QStringLiteral("Dokumente")),
                               QStringLiteral("/e"), QStringLiteral("C:\\fehlt.txt")};
    // Flags 0 starts a process of its own and 1 goes through the shell, and both must map the
    // parameters alike.
    for (const int flags : {0, 1}) {
        // Removing the old record makes ReadRecord wait for the one this run writes.
        QFile::remove(record);
        StartProgramEntry({Helper(), parameter, {}, QString::number(flags)});
        EXPECT_EQ(ReadRecord().arguments, expected) << flags;
    }
}

TEST_F(RealProcessTest, ADocumentThatCannotBeOpenedIsReportedWithItsCause) {
    QFile picture(folder.filePath(QStringLiteral("Bild.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("\x89PNG\r\n\x1a\n");
    picture.close();
    const QString missing = QStringLiteral("C:\\Dokumente\\fehlt.pdf");
    // A missing document still returns true, and the reason comes as a message.
    ASSERT_TRUE(LaunchViaShell(missing, {}, {}, 0));
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    ASSERT_TRUE(LaunchViaShell(picture.fileName(), {}, {}, 0));
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    // One message for each of the two failed launches.
    ASSERT_EQ(messages.messages.size(), 2);
    // Each message starts with a headline naming the file, followed by the cause on its own line,
    // here that the file was not found.
    EXPECT_EQ(messages.messages[0], missing + QStringLiteral(" kann nicht geöffnet werden.\n") +
                                        missing + QStringLiteral(" wurde nicht gefunden."));
    EXPECT_TRUE(messages.messages[1].startsWith(picture.fileName() +
                                                QStringLiteral(" kann nicht geöffnet werden.\n")));
    // The picture exists, but the desktop double lists no program for it.
    EXPECT_TRUE(messages.messages[1].contains(QStringLiteral("kein Programm eingerichtet")))
        << messages.messages[1].toStdString();
}

TEST_F(RealProcessTest, ADocumentGoesToTheDesktopInItsFolderWhichTellsWhyItFailed) {
    QFile report(folder.filePath(QStringLiteral("Bericht.pdf")));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    const QString missingFolder = folder.filePath(QStringLiteral("fehlt"));
    // This first launch succeeds and is recorded as opened, together with its folder.
    ASSERT_TRUE(LaunchViaShell(report.fileName(), {}, folder.path(), 0));
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    // From here on the desktop double fails each open with this text.
    desktop.openFailure = QStringLiteral("Programm fehlt");
    // Each launch runs on a worker of its own; one at a time, their messages keep their order.
    ASSERT_TRUE(LaunchViaShell(report.fileName(), {}, folder.path(), 0));
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    // This folder does not exist, so nothing is handed to the desktop.
    ASSERT_TRUE(LaunchViaShell(report.fileName(), {}, missingFolder, 0));
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));

    // Two entries, the successful open and the one the desktop then failed, both with the existing
    // folder.
    const QList<test::FakeDesktopApplications::Opened> expected(2,
                                                                {report.fileName(), folder.path()});
    EXPECT_EQ(desktop.opened, expected) << "a missing folder starts nothing";
    const QString headline = report.fileName() + QStringLiteral(" kann nicht geöffnet werden.\n");
    ASSERT_EQ(messages.messages.size(), 2);
    // A desktop failure puts the desktop's own text below the headline.
    EXPECT_EQ(messages.messages[0], headline + QStringLiteral("Programm fehlt"));
    // A missing folder is reported by its path after the headline.
    EXPECT_TRUE(messages.messages[1].startsWith(headline + missingFolder))
        << messages.messages[1].toStdString();
}

TEST_F(RealProcessTest, ShellStartsAProgramWithItsParametersInItsFolder) {
    // LaunchViaShell on the helper program itself runs it with the given parameters in the given
    // folder.
    ASSERT_TRUE(LaunchViaShell(Helper(), record + QStringLiteral(" -z"), folder.path(), 0));
    const StartRecord started = ReadRecord();
    EXPECT_EQ(started.arguments, QStringList{QStringLiteral("-z")});
    // Canonical of an empty path is the temporary folder itself.
    EXPECT_EQ(started.folder, Canonical(QString()));
}

// A viewer window that ignores close requests, for dispatch calls that need one.
class NoWindow final : public ViewerWindow {
public:
    void PostCloseRequest() override {}
};

// Files that a share shows with every mode bit set: what they hold decides, and a listed
// document is always handed to the desktop, whose double records it.
class ModeBitsTest : public RealProcessTest {
protected:
    // The scripts write this file when they run, so its existence tells whether a file was
    // executed as a program.
    QString Ran() const { return folder.filePath(QStringLiteral("ran")); }
    // A file with mode 755.
    QString Executable(const QString& path, const QByteArray& content) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Adds the execute bits for owner, group and others to the permissions the file already
        // has.
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                            QFile::ExeOther);
        return path;
    }
    QString Script(const QString& name) const {
        // The path is put in single quotes inside the script, so blanks in the temporary path do
        // not split it.
        return Executable(folder.filePath(name), "#!/bin/sh\ntouch '" + Ran().toUtf8() + "'\n");
    }
    // The files handed to the desktop, once the workers that open them are done.
    QStringList OpenedFiles() const {
        // Opening happens on workers, so the list is read only after they end.
        EXPECT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
        return desktop.OpenedFiles();
    }
};

TEST_F(ModeBitsTest, ListedDocumentIsOpenedEvenWhenItIsExecutable) {
    const QString report = Script(QStringLiteral("report.pdf"));
    pagegen::ProgramTable programs;
    const QStringList extensions{QStringLiteral(".pdf")};
    NoWindow window;
    // The .pdf extension is listed, so the dispatch hands the file to the desktop even though it
    // is executable and holds a script.
    EXPECT_TRUE(DispatchLinkAction(report, NavigationOrigin::GeneratedPage,
                                   {programs, extensions, window}));
    EXPECT_EQ(OpenedFiles(), QStringList{report});
    // The script inside was never run.
    EXPECT_FALSE(QFile::exists(Ran()));
}

TEST_F(ModeBitsTest, ProgramEntryIsAProgramByWhatItHolds) {
    const QString text = Executable(folder.filePath(QStringLiteral("Bericht.txt")), "Text\n");
    const QString xml = Executable(folder.filePath(QStringLiteral("Seite.xml")), "<XML/>\n");
    // A text file and an XML file with execute bits but no program in them: both the program entry
    // and the shell launch hand them to the desktop.
    StartProgramEntry({text, {}, {}, QStringLiteral("0")});
    LaunchViaShell(xml, {}, {}, 0);
    EXPECT_EQ(OpenedFiles().size(), 2);
    EXPECT_FALSE(QFile::exists(Ran()));

    // A real script with flags 0 runs as a program; it may still be running when the workers end,
    // so qWaitFor polls up to five seconds for the marker.
    StartProgramEntry({Script(QStringLiteral("werkzeug")), {}, {}, QStringLiteral("0")});
    EXPECT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(Ran()); }, 5000));
}

} // namespace
} // namespace morvek::links
