/*
 * Writes tables as CSV lines into a QIODevice and wraps that in exports to a file or to standard
 * output that report failures. WriteCsv cuts the headings, then feeds the header and each row
 * through one CsvWriter. The writer builds each line in a reused QString, encodes it and gathers
 * the bytes in its buffer, which goes to the device at 64 KiB and on the final Flush. Error codes
 * travel back as ints, 0 meaning success, until ExportCsvFile or ExportCsvToStandardOutput turns a
 * nonzero one into a message.
 */
#include "statistics/csv_export.h"

#include "base/code_page.h"
#include "base/string_table.h"
#include "platform/file_access.h"
#include "platform/host.h"

#include <QFile>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace morvek::statistics {
namespace {

constexpr qsizetype kMaxHeadingLength = 99;
// Lines gather to this many bytes before they are written.
constexpr qsizetype kBufferSize = 64 * 1024;

} // namespace

template <typename Fields>
int CsvWriter::Write(const Fields& fields) {
    // resize(0) keeps the allocation, so the lines of a long table reuse the same memory.
    line.resize(0);
    for (const auto& field : fields) {
        line += u'"';
        line += field;
        line += u"\",";
    }
    // Drops the comma after the last field; an empty field list leaves a line of just CR LF.
    line.chop(1);
    line += u"\r\n";
    // The statistics texts are Windows-1252, so its characters above U+00FF (€, „, “, –) are
    // written as its bytes.
    const std::optional<QByteArray> bytes = base::EncodeLatin1OrWindows1252(line);
    if (!bytes) {
        // The complete lines already buffered are written before giving up, and an error from that
        // write is returned in place of EILSEQ.
        const int error = Flush();
        return error != 0 ? error : EILSEQ;
    }
    buffer += *bytes;
    // The buffer can pass 64 KiB by up to one line before it is written.
    return buffer.size() >= kBufferSize ? Flush() : 0;
}

int CsvWriter::WriteLine(const QStringList& fields) {
    return Write(fields);
}

int CsvWriter::WriteLine(std::initializer_list<QStringView> fields) {
    return Write(fields);
}

// errno names the cause of a failed write on an unbuffered file.
int CsvWriter::Flush() {
    if (buffer.isEmpty()) {
        return 0;
    }
    // Cleared so that a value left over from an earlier call is not reported; a short write that
    // sets no errno becomes EIO.
    errno = 0;
    const qint64 written = out.write(buffer);
    const int error = written == buffer.size() ? 0 : (errno != 0 ? errno : EIO);
    // The buffer is emptied even after a failed write, so those bytes are never tried again.
    buffer.resize(0);
    return error;
}

int WriteCsv(QIODevice& out, const QStringList& header, const QList<QStringList>& rows) {
    return WriteCsv(out, header, rows.size(), [&rows](qsizetype row) { return rows[row]; });
}

int WriteCsv(QIODevice& out, const QStringList& header, qsizetype rowCount,
             const std::function<QStringList(qsizetype)>& row) {
    QStringList headings;
    for (const QString& heading : header) {
        headings.append(heading.left(kMaxHeadingLength));
    }
    CsvWriter writer(out);
    if (const int error = writer.WriteLine(headings)) {
        return error;
    }
    for (qsizetype index = 0; index < rowCount; ++index) {
        if (const int error = writer.WriteLine(row(index))) {
            return error;
        }
    }
    // Writes the lines still below the buffer size.
    return writer.Flush();
}

bool ExportCsvFile(const QString& path, const std::function<int(QIODevice&)>& write) {
    if (path.isEmpty()) {
        platform::CurrentHost().messages->ShowMessage(base::LoadString(base::IDS_NO_SAVE_FILE));
        return false;
    }
    QFile file;
    // Truncate replaces any earlier content, and Unbuffered sends each write straight to the file
    // so that Flush sees the errno of that very write.
    int error = platform::OpenPortalFile(
        path, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, file);
    if (error == 0) {
        error = write(file);
    }
    if (error != 0) {
        platform::ReportFileError(error, path);
        return false;
    }
    return true;
}

bool ExportCsvFile(const QString& path, const QStringList& header, const QList<QStringList>& rows) {
    return ExportCsvFile(path, [&](QIODevice& out) { return WriteCsv(out, header, rows); });
}

// Written through the descriptor itself: the C library's buffer would take the lines and lose
// a write error at exit.
bool ExportCsvToStandardOutput(const std::function<int(QIODevice&)>& write) {
    QFile out;
    // Stays EIO when standard output cannot be opened, so that case still shows a message.
    int error = EIO;
    if (out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = write(out);
    }
    if (error != 0) {
        platform::CurrentHost().messages->ShowMessage(
            platform::FileErrorText(error, QStringLiteral("Standardausgabe")));
        return false;
    }
    return true;
}

} // namespace morvek::statistics
