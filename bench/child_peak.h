#pragma once

#include <QStringList>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvek::bench {

// In a child: what a program prints is no part of a benchmark's report.
inline void SilenceStandardOutput() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
}

// The peak resident size in bytes of a child process that runs `work` and ends; -1 when no
// child could be started. Children forked at the same point share what the parent holds, so
// the difference of two such peaks is what the work itself took.
template <typename Work>
long PeakBytesOfChild(Work work) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return -1;
    }
    return usage.ru_maxrss * 1024L;
}

// The peak resident size in bytes of a program run through time(1) (a child forked from this
// process would reuse this process's freed pages and count its pages as well); -1 on failure.
long PeakBytesOfProgram(const QString& report, const QStringList& arguments);

} // namespace morvek::bench
