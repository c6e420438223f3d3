/*
 * Starts a tool with the given environment, working folder and optional output file, waits for it
 * within the timeout, and returns its exit code together with whatever output was captured.
 */
#include "support/tool_run.h"

#include <QProcess>
#include <sys/resource.h>

namespace morvek::test {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVEK_TOOL_SHADOW_MEMORY
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MORVEK_TOOL_SHADOW_MEMORY
#endif

void LimitAddressSpace() {
#if !defined(MORVEK_TOOL_SHADOW_MEMORY)
    // 4 shifted left by 30 bits is 4294967296 bytes, a 4 GiB limit for both the soft and the hard
    // value.
    constexpr rlim_t kLimit = rlim_t{4} << 30;
    const rlimit limit{kLimit, kLimit};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

} // namespace

ToolRun RunTool(const QString& program, const QStringList& arguments, const ToolOptions& options) {
    QProcess tool;
    tool.setProcessEnvironment(options.environment);
    if (!options.standardOutputFile.isEmpty()) {
        tool.setStandardOutputFile(options.standardOutputFile);
    }
    tool.setWorkingDirectory(options.workingDirectory);
    // The modifier runs in the child after the fork and before the tool is executed, so only the
    // tool gets the limit.
    tool.setChildProcessModifier(LimitAddressSpace);
    tool.start(program, arguments);
    if (!tool.waitForStarted()) {
        // A tool that cannot start yields the default ToolRun, with exit code -1 and no output.
        return {};
    }
    if (!tool.waitForFinished(options.timeoutMs)) {
        tool.kill();
        // Waiting after the kill lets the exit status read as a crash, which gives -1 below, and
        // completes the output.
        tool.waitForFinished();
    }
    // When standardOutputFile is set, the output goes to that file and out stays empty.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput(), tool.readAllStandardError()};
}

} // namespace morvek::test
