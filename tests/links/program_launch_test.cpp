/*
 * Checks how program entries and launch calls are routed, using the LinkTest fixture, whose host
 * doubles record process creations and shell requests instead of starting anything. Each test
 * calls StartProgramEntry, LaunchProcess, LaunchViaShell or RunCommandLine. It then reads the
 * recordings through ProcessCalls and ShellRequests, which first wait for the launch workers to
 * end. Switches on the host double, such as failure, elevationRequired and windowAfterPolls,
 * decide what the recorded launch reports back.
 */
#include "link_test_fixture.h"
#include "links/program_launch.h"
#include "support/logged_messages.h"

namespace morvek::links {
namespace {

using platform::ShellRequest;
using platform::ShellVerb;
using test::RecordingPrograms;

class ProgramLaunchTest : public test::LinkTest {};

TEST_F(ProgramLaunchTest, ProgramsOfTheirOwnAreCreatedAndEverythingElseGoesToTheShell) {
    // Both files get read and execute bits for the owner, but only tool starts with a script line,
    // so the cases below can tell a host program from an executable text file.
    Create(QStringLiteral("bin/tool"), QFile::ReadOwner | QFile::ExeOwner, "#!/bin/sh\n");
    Create(QStringLiteral("bin/notes.txt"), QFile::ReadOwner | QFile::ExeOwner, "Text\n");
    // In these cases flags 1 and " +3" go to the shell with RunAs, while 0, 2 and text without
    // digits keep a process of their own; a document such as Bericht.pdf goes to the shell, with
    // RunAs only under flag 1.
    const struct {
        const char16_t* program;
        const char16_t* flags;
        bool createsProcess;
        ShellVerb verb;
    } cases[] = {
        {u"C:\\Programme\\x\\y.exe", u"", true, ShellVerb::Open},
        {u"C:\\Programme\\x\\y.EXE", u"0", true, ShellVerb::Open},
        {u"C:\\Programme\\x\\y.exe", u"2", true, ShellVerb::Open},    // no meaning, no effect
        {u"C:\\Programme\\x\\y.exe", u"none", true, ShellVerb::Open}, // no digits: 0
        {u"C:\\Programme\\x\\y.exe", u"1", false, ShellVerb::RunAs},
        {u"C:\\Programme\\x\\y.exe", u" +3", false, ShellVerb::RunAs},
        {u"Bericht.pdf", u"", false, ShellVerb::Open},
        {u"Bericht.pdf", u"1", false, ShellVerb::RunAs},
        {u"C:\\bin\\tool", u"", true, ShellVerb::Open},       // a script of this host
        {u"tool", u"", true, ShellVerb::Open},                // found on the path
        {u"C:\\bin\\notes.txt", u"", false, ShellVerb::Open}, // executable, but no program
    };
    // The host double keeps every call of the whole test, so each case slices off only the calls
    // and requests it added after the ones counted so far.
    qsizetype callsBefore = 0;
    qsizetype requestsBefore = 0;
    for (const auto& c : cases) {
        const QString program = QString::fromUtf16(c.program);
        const pagegen::CProgramEntry entry{program, QStringLiteral("/e"),
                                           QStringLiteral("C:\\Daten\\"),
                                           QString::fromUtf16(c.flags)};
        StartProgramEntry(entry);
        const QList<RecordingPrograms::ProcessCall> calls = ProcessCalls().mid(callsBefore);
        const QList<ShellRequest> requests = ShellRequests().mid(requestsBefore);
        callsBefore += calls.size();
        requestsBefore += requests.size();
        SCOPED_TRACE(program.toStdString() + " flags " + entry.flags.toStdString());
        // A created process gets program and parameters joined by one blank as its command line,
        // with the working folder beside it, whereas a shell request keeps verb, program,
        // parameters and folder apart.
        if (c.createsProcess) {
            ASSERT_EQ(calls.size(), 1);
            EXPECT_EQ(calls[0], (RecordingPrograms::ProcessCall{program + QStringLiteral(" /e"),
                                                                QStringLiteral("C:\\Daten\\")}));
            EXPECT_TRUE(requests.isEmpty());
        } else {
            EXPECT_TRUE(calls.isEmpty());
            EXPECT_EQ(requests, (QList<ShellRequest>{{c.verb, program, QStringLiteral("/e"),
                                                      QStringLiteral("C:\\Daten\\")}}));
        }
    }
}

TEST_F(ProgramLaunchTest, CommandLineEndsWithTheBlankWhenThereIsNoParameter) {
    // Empty parameters still leave the separating blank, so the recorded command line is "C:\x.exe
    // " and the empty working folder stays empty.
    EXPECT_TRUE(LaunchProcess({}, QStringLiteral("C:\\x.exe"), {}, 0));
    EXPECT_EQ(ProcessCalls(),
              (QList<RecordingPrograms::ProcessCall>{{QStringLiteral("C:\\x.exe "), {}}}));
}

TEST_F(ProgramLaunchTest, CreationFailureShowsTheSystemsText) {
    // LaunchProcess still returns true; the creation failure reaches the user as the only message,
    // word for word, and no shell launch follows it.
    host.programs.failure = QStringLiteral("Das System kann die angegebene Datei nicht finden.");
    EXPECT_TRUE(LaunchProcess(QStringLiteral("C:\\"), QStringLiteral("C:\\x.exe"), {}, 0));
    EXPECT_EQ(ProcessCalls().size(), 1);
    EXPECT_EQ(host.messages.messages, QStringList{host.programs.failure});
    EXPECT_TRUE(ShellRequests().isEmpty());
}

TEST_F(ProgramLaunchTest, ProgramNeedingAdministratorRightsGoesToTheShell) {
    // When creation reports that elevation is needed, the launch is handed to the shell with the
    // Open verb, its own parameters and folder, and the user sees no message.
    host.programs.elevationRequired = true;
    EXPECT_TRUE(LaunchProcess(QStringLiteral("C:\\t\\"), QStringLiteral("C:\\t\\setup.exe"),
                              QStringLiteral("/q"), 0));
    EXPECT_EQ(ShellRequests(),
              (QList<ShellRequest>{{ShellVerb::Open, QStringLiteral("C:\\t\\setup.exe"),
                                    QStringLiteral("/q"), QStringLiteral("C:\\t\\")}}));
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

// The worker asks for a window at every poll until one shows or the program ends.
TEST_F(ProgramLaunchTest, WorkerEndsWithTheFirstWindowOrWithTheProgram) {
    // In the first case the window shows at the third poll, so the worker waits three times and
    // brings it to the front once; in the second no window shows and the program ends at the
    // fourth wait, after four polls.
    const struct {
        const char* name;
        int windowAfterPolls;
        int endAfterWaits;
        int polls;
        int waits;
        int broughtToFront;
    } cases[] = {
        {"window at the third poll", 3, 1000000, 3, 3, 1},
        {"no window, ends at the fourth wait", 0, 4, 4, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host double lives across both cases, so its counters are reset before each launch.
        host.programs.windowAfterPolls = c.windowAfterPolls;
        host.programs.endAfterWaits = c.endAfterWaits;
        host.programs.windowPolls = 0;
        host.programs.waits = 0;
        host.programs.windowsBroughtToFront = 0;
        LaunchProcess({}, QStringLiteral("C:\\x.exe"), {}, 0);
        ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
        EXPECT_EQ(host.programs.windowPolls, c.polls);
        EXPECT_EQ(host.programs.waits, c.waits);
        EXPECT_EQ(host.programs.windowsBroughtToFront, c.broughtToFront);
    }
}

// A launch that fails is traced for developers, also where the user is shown nothing.
TEST_F(ProgramLaunchTest, FailedLaunchesAreTracedInTheLinksCategory) {
    // Captures what is logged in the links category while this object lives, which covers both
    // failures below.
    const test::LoggedMessages logged("morvek.links");
    host.programs.failure = QStringLiteral("Datei fehlt");
    LaunchProcess(QStringLiteral("C:\\"), QStringLiteral("C:\\x.exe"), {}, 0);
    host.programs.shellFails = true;
    // A failing shell launch must put the target's name into the log.
    LaunchViaShell(QStringLiteral("Bericht.pdf"), {}, {}, 0);
    ASSERT_TRUE(WaitForWorkers(std::chrono::seconds(5)));
    const QString messages = logged.Messages().join(u'\n');
    EXPECT_TRUE(messages.contains(QStringLiteral("Datei fehlt"))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Bericht.pdf"))) << messages.toStdString();
}

TEST_F(ProgramLaunchTest, ShellLaunchIsSilentAndCommandLinesDoNotReport) {
    host.programs.failure = QStringLiteral("failed");
    // With only the creation failure set, this shell launch is recorded once and shows no message.
    EXPECT_TRUE(LaunchViaShell(QStringLiteral("Bericht.pdf"), {}, {}, 0));
    // RunCommandLine reports a failed creation only through its return value: the whole line is
    // recorded as one process call with no folder, and no message is shown.
    EXPECT_FALSE(RunCommandLine(QStringLiteral("explorer.exe /select,C:\\x")));
    EXPECT_EQ(ProcessCalls(), (QList<RecordingPrograms::ProcessCall>{
                                  {QStringLiteral("explorer.exe /select,C:\\x"), {}}}));
    EXPECT_EQ(ShellRequests().size(), 1);
    EXPECT_TRUE(host.messages.messages.isEmpty());

    host.programs.failure.clear();
    EXPECT_TRUE(RunCommandLine(QStringLiteral("explorer.exe")));
    // A successful command line returns without waiting on the program, so the wait counter stays
    // at zero.
    EXPECT_EQ(host.programs.waits, 0);
}

} // namespace
} // namespace morvek::links
