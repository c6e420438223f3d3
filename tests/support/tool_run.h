#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace morvek::test {

struct ToolOptions {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString standardOutputFile; // empty: standard output is collected
    QString workingDirectory;   // empty: the test's own
    int timeoutMs = 10000;
};

struct ToolRun {
    int exitCode = -1; // -1: the tool crashed or was ended for taking too long
    QByteArray out;
    QByteArray err;
};

// Runs a command-line tool as a process of its own. A tool still running after the timeout is
// killed, so that a hang fails the test rather than stop the suite, and outside the sanitizer
// builds (whose shadow memory needs the room) its address space is limited, so that one that
// runs away with memory fails rather than take the shared machine's.
ToolRun RunTool(const QString& program, const QStringList& arguments,
                const ToolOptions& options = {});

} // namespace morvek::test
