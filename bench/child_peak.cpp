/*
 * Runs a program under time(1) in a forked child with its output silenced, then reads time's peak
 * figure from the report file.
 */
#include "child_peak.h"

#include <QFile>
#include <vector>

namespace morvek::bench {

long PeakBytesOfProgram(const QString& report, const QStringList& arguments) {
    std::vector<QByteArray> words{"time", "-f", "%M", "-o", QFile::encodeName(report)};
    for (const QString& argument : arguments) {
        words.push_back(QFile::encodeName(argument));
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    PeakBytesOfChild([&] {
        SilenceStandardOutput();
        execv("/usr/bin/time", argv.data());
    });
    QFile file(report);
    // The %M figure is in kilobytes, so a report of 2048 gives 2,097,152 bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLong() * 1024L : -1;
}

} // namespace morvek::bench
