#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

// Tables saved as CSV: every field of the header and of each row in double quotes (a quote
// inside a text stays as it is), separated by commas, each line ended by CR LF, ISO 8859-1
// (Windows-1252 for its characters above U+00FF).
namespace morvek::statistics {

// Writes CSV lines through a buffer of its own. Each call returns 0, or the error code of the
// first line that could not be written (EILSEQ for a character in neither code page); the
// complete lines before it stay written.
class CsvWriter final {
public:
    explicit CsvWriter(QIODevice& device) : out(device) {}
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    int WriteLine(const QStringList& fields);
    int WriteLine(std::initializer_list<QStringView> fields);
    // Writes what the buffer holds.
    int Flush();

private:
    template <typename Fields>
    int Write(const Fields& fields);

    QIODevice& out;
    QString line;
    QByteArray buffer;
};

// Writes the header line (headings cut to 99 characters) and the rows.
int WriteCsv(QIODevice& out, const QStringList& header, const QList<QStringList>& rows);
// The same for `rowCount` rows whose fields `row` gives one by one, so that a long table is
// never held as texts all at once.
int WriteCsv(QIODevice& out, const QStringList& header, qsizetype rowCount,
             const std::function<QStringList(qsizetype)>& row);

// Creates or replaces the file and lets `write` fill it (returning 0 or an error code). An
// empty path shows message 529, a file that cannot be created or written the platform's
// file-error message naming it. Returns false when the CSV was not written completely.
bool ExportCsvFile(const QString& path, const std::function<int(QIODevice&)>& write);
// The same with WriteCsv.
bool ExportCsvFile(const QString& path, const QStringList& header, const QList<QStringList>& rows);
// Lets `write` fill standard output, for the command-line tools; a failed write shows the
// platform's file-error message naming "Standardausgabe". Returns false when it failed.
bool ExportCsvToStandardOutput(const std::function<int(QIODevice&)>& write);

} // namespace morvek::statistics
