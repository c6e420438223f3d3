/*
 * Starts the programs named by links and program entries, each on a worker that owns its own
 * launch request. Elevated runs and files that are not programs go through the desktop's shell;
 * programs with a process of their own are created directly and then polled until their window
 * comes to the front or they end. A creation that needs elevation falls back to the shell, and
 * other failures are logged and, when the request asks for it, shown to the user.
 */
#include "links/program_launch.h"

#include "base/ascii.h"
#include "base/decimal.h"
#include "links/launch_request.h"
#include "links/logging.h"
#include "links/worker_threads.h"
#include "pagegen/program_table.h"
#include "platform/file_search.h"
#include "platform/host.h"
#include "platform/portal_path.h"

#include <memory>

namespace morvek::links {
namespace {

using RequestPointer = std::unique_ptr<CLaunchRequest>;

// How often a starting program is asked for a window, in milliseconds.
constexpr int kWindowPollInterval = 10;

void ShellLaunch(RequestPointer request) {
    // The run-as flag picks the elevating verb; every other flag value opens normally.
    const platform::ShellVerb verb =
        request->flags & kFlagRunAs ? platform::ShellVerb::RunAs : platform::ShellVerb::Open;
    if (!platform::CurrentHost().programs->ShellExecute(
            {verb, request->program, request->parameter, request->workingFolder})) {
        qCWarning(lcLinks) << "the desktop could not open" << request->program;
    }
}

void WaitForWindowOrEnd(platform::StartedProcess& process) {
    bool windowShown = false;
    bool ended = false;
    // Each pass first tries to raise the window, then waits up to 10 ms for the end; either
    // success ends the loop.
    while (!windowShown && !ended) {
        windowShown = process.BringWindowToFront();
        ended = process.WaitForEnd(kWindowPollInterval);
    }
}

void ProcessLaunch(RequestPointer request) {
    // Program and parameter are joined by one blank, which stays even when the parameter is empty.
    const QString commandLine = request->program + u' ' + request->parameter;
    platform::ProcessCreation created =
        platform::CurrentHost().programs->CreateProcess(commandLine, request->workingFolder);
    if (created.process) {
        WaitForWindowOrEnd(*created.process);
    } else if (created.elevationRequired) {
        // The request keeps its flags, so without the run-as flag this opens with the plain verb.
        ShellLaunch(std::move(request));
    } else {
        qCWarning(lcLinks) << "could not start" << commandLine << "in" << request->workingFolder
                           << ":" << created.errorText;
        // Only LaunchProcess sets reportErrors; shell launches never show a message.
        if (request->reportErrors) {
            platform::CurrentHost().messages->ShowMessage(created.errorText);
        }
    }
}

RequestPointer MakeRequest(const QString& program, const QString& parameter,
                           const QString& workingFolder, bool reportErrors, int flags) {
    // The request lives on the heap so that the move-only pointer can travel into the worker's
    // lambda and on to the launch function.
    return std::make_unique<CLaunchRequest>(
        CLaunchRequest{program, parameter, workingFolder, reportErrors, flags});
}

// A program of its own process: an ".exe", or on this host a file that is a program by its
// content.
bool IsProcessProgram(const QString& program) {
    return base::EqualsNoCase(platform::SplitPath(program).extension, u".exe") ||
           platform::IsProgramFile(platform::ProgramHostPath(program));
}

} // namespace

void StartProgramEntry(const pagegen::CProgramEntry& entry) {
    // The entry stores its flags as decimal text.
    const int flags = base::ReadDecimal(entry.flags);
    // Elevation needs the shell's run-as verb, and files that are no program need the shell to
    // open them.
    if (flags & kFlagRunAs || !IsProcessProgram(entry.program)) {
        LaunchViaShell(entry.program, entry.parameter, entry.workingFolder, flags);
    } else {
        LaunchProcess(entry.workingFolder, entry.program, entry.parameter, flags);
    }
}

bool LaunchViaShell(const QString& program, const QString& parameter, const QString& workingFolder,
                    int flags) {
    return StartWorker(
        [request = MakeRequest(program, parameter, workingFolder, false, flags)]() mutable {
            ShellLaunch(std::move(request));
        });
}

// Unlike LaunchViaShell, this takes the working folder first.
bool LaunchProcess(const QString& workingFolder, const QString& program, const QString& parameter,
                   int flags) {
    return StartWorker(
        [request = MakeRequest(program, parameter, workingFolder, true, flags)]() mutable {
            ProcessLaunch(std::move(request));
        });
}

bool RunCommandLine(const QString& commandLine) {
    // No working folder is given and the process is not waited for; true when one was created.
    return platform::CurrentHost().programs->CreateProcess(commandLine, {}).process != nullptr;
}

} // namespace morvek::links
