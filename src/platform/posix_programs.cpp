/*
 * Carries out Programs requests on a POSIX desktop. ShellExecute maps the request's portal paths
 * and starts a file that IsProgramFile accepts as a detached process, with portal arguments mapped
 * to host paths. Everything else goes to the installed desktop applications, and failures are
 * shown through the installed message sink. CreateProcess spawns a detached process and wraps its
 * id in PosixStartedProcess, which waits through a pidfd and raises windows through an X11 window
 * list.
 */
#include "platform/desktop_applications.h"
#include "platform/file_access.h"
#include "platform/file_manager_command.h"
#include "platform/file_search.h"
#include "platform/host.h"
#include "platform/path_mapping.h"
#include "platform/portal_arguments.h"
#include "platform/process_spawn.h"
#include "platform/program_command_line.h"
#include "platform/programs.h"
#include "platform/x11_window_list.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace morvek::platform {
namespace {

// A pidfd of the process, called through syscall() since the C library's header lacks C
// linkage; -1 when the process has ended already.
int OpenPidFd(pid_t id) {
    return static_cast<int>(::syscall(SYS_pidfd_open, id, 0));
}

// Watches the process through a pidfd, which works for a process that is not our child.
class PosixStartedProcess final : public StartedProcess {
public:
    // The pidfd is opened right after spawning. If the process has already ended it is -1, and
    // WaitForEnd then reports the end without waiting.
    explicit PosixStartedProcess(pid_t id) : processId(id), pidFd(OpenPidFd(id)) {}
    ~PosixStartedProcess() override {
        if (pidFd >= 0) {
            ::close(pidFd);
        }
    }
    PosixStartedProcess(const PosixStartedProcess&) = delete;
    PosixStartedProcess& operator=(const PosixStartedProcess&) = delete;

    bool WaitForEnd(int milliseconds) override {
        if (pidFd < 0) {
            return true;
        }
        pollfd end{pidFd, POLLIN, 0};
        // A pidfd becomes readable when the process ends. poll returns 0 on timeout and -1 on
        // error, and both give false.
        return ::poll(&end, 1, milliseconds) > 0;
    }

    bool BringWindowToFront() override {
        if (!windows) {
            windows = std::make_unique<X11WindowList>();
        }
        return windows->ActivateWindowOf(processId);
    }

    qint64 ProcessId() const override { return processId; }

private:
    pid_t processId;
    int pidFd;
    std::unique_ptr<X11WindowList> windows; // connected on first use
};

// 0, or the errno of the failure.
int StartDetached(const QString& program, const QStringList& arguments, const QString& folder) {
    if (program.isEmpty()) {
        return ENOENT;
    }
    // The child gets the installed host's environment block, so an environment double reaches the
    // started process.
    return SpawnDetached(program, arguments, folder, CurrentHost().environment->Block()).error;
}

void ReportFailure(const QString& headline, const QString& cause) {
    CurrentHost().messages->ShowMessage(headline + u'\n' + cause);
}

bool StartProgram(ShellVerb verb, const QString& program, const QString& parameter,
                  const QString& folder) {
    // The parameter text is split with shell-style quoting, then each word that names an existing
    // portal file becomes its host path.
    QStringList arguments = HostArguments(QProcess::splitCommand(parameter));
    const QString elevator = verb == ShellVerb::RunAs
                                 ? QStandardPaths::findExecutable(QStringLiteral("pkexec"))
                                 : QString();
    // Only when pkexec is found does it run the program as its first argument. Without pkexec, a
    // RunAs request starts the program plainly.
    if (!elevator.isEmpty()) {
        arguments.prepend(program);
    }
    const QString started = elevator.isEmpty() ? program : elevator;
    // The error text names the binary actually started, which is pkexec or the program.
    if (const int error = StartDetached(started, arguments, folder)) {
        ReportFailure(QStringLiteral("%1 kann nicht gestartet werden.").arg(program),
                      FileErrorText(error, started));
        return false;
    }
    return true;
}

// The desktop opens the document with the program it associates with the document's type;
// what keeps it from doing so is told here, since the desktop tells nobody but a terminal.
bool OpenDocument(const QString& document, const QString& hostPath, const QString& folder) {
    const QString headline = QStringLiteral("%1 kann nicht geöffnet werden.").arg(document);
    // Checked first so a missing file is reported with ENOENT rather than as a missing default
    // program.
    if (hostPath.isEmpty() || !QFileInfo::exists(hostPath)) {
        ReportFailure(headline, FileErrorText(ENOENT, document));
        return false;
    }
    const QString type = QMimeDatabase().mimeTypeForFile(hostPath).name();
    const DesktopApplications& desktop = *CurrentHost().desktop;
    if (desktop.DefaultProgramFor(type).isEmpty()) {
        ReportFailure(headline, NoDefaultProgramText(type));
        return false;
    }
    // A working folder that is not a directory fails here, before the desktop is asked.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        ReportFailure(headline, FileErrorText(ENOENT, folder));
        return false;
    }
    if (const QString reason = desktop.OpenWithDefaultProgram(hostPath, folder);
        !reason.isEmpty()) {
        ReportFailure(headline, reason);
        return false;
    }
    return true;
}

ProcessCreation Failure(int error) {
    ProcessCreation creation;
    // Only errorText is set and process stays null, which marks the creation as failed.
    creation.errorText = qt_error_string(error);
    return creation;
}

} // namespace

bool PosixPrograms::ShellExecute(const ShellRequest& request) {
    const QString folder = HostPath(request.workingFolder);
    const QString program = ProgramHostPath(request.file);
    // A program path that is empty or not an ELF or "#!" file falls through to opening the
    // document, as asDocument forces. The document is mapped by HostPath and not searched in PATH.
    if (!request.asDocument && IsProgramFile(program)) {
        return StartProgram(request.verb, program, request.parameter, folder);
    }
    return OpenDocument(request.file, HostPath(request.file), folder);
}

ProcessCreation PosixPrograms::CreateProcess(const QString& commandLine,
                                             const QString& workingFolder) {
    const ProgramCall call = SplitCommandLine(commandLine);
    const QString folder = HostPath(workingFolder);
    // A working folder that was given but maps to nothing fails with ENOENT instead of starting in
    // the current folder.
    if (call.program.isEmpty() || (!workingFolder.isEmpty() && folder.isEmpty())) {
        return Failure(ENOENT);
    }
    const SpawnResult spawned = SpawnDetached(call.program, HostArguments(call.arguments), folder,
                                              CurrentHost().environment->Block());
    // A negative process id means the spawn failed, and its errno becomes the error text.
    if (spawned.processId < 0) {
        return Failure(spawned.error);
    }
    ProcessCreation creation;
    creation.process = std::make_unique<PosixStartedProcess>(spawned.processId);
    return creation;
}

bool PosixPrograms::ShowInFileManager(const QString& path) {
    const DetachedCommand command = FileManagerCommand(HostPath(path));
    // findExecutable resolves the command name, and an empty result makes StartDetached return
    // ENOENT.
    return StartDetached(QStandardPaths::findExecutable(command.program), command.arguments,
                         QString()) == 0;
}

} // namespace morvek::platform
