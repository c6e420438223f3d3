// morvek-stats STATFILE [CSVFILE]: reads a statistics file as the viewer does and writes its
// table, newest first, as CSV to CSVFILE or standard output. Messages go to standard error;
// any of them makes the exit code 1.

#include "platform/file_access.h"
#include "platform/host.h"
#include "statistics/aufruf_statistik.h"
#include "statistics/csv_export.h"
#include "statistics/ole_date.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace morvek;

// The rows as read; their texts are made line by line as they are written.
class CsvRows final : public statistics::StatisticsTable {
public:
    void ClearRows() override { rows.clear(); }
    void AddRow(const statistics::StatisticsRow& row) override { rows.push_back(row); }
    void AddRows(std::vector<statistics::StatisticsRow> read) override { rows = std::move(read); }
    std::vector<statistics::StatisticsRow> rows;
};

int WriteRows(QIODevice& out, const std::vector<statistics::StatisticsRow>& rows) {
    statistics::CsvWriter writer(out);
    if (const int error = writer.WriteLine(statistics::StatisticsColumnHeadings())) {
        return error;
    }
    for (const statistics::StatisticsRow& row : rows) {
        const QString date = statistics::FormatOleDate(row.time);
        const QString timeTaken = statistics::TimeTakenText(row);
        if (const int error = writer.WriteLine({date, row.user, row.page, timeTaken})) {
            return error;
        }
    }
    return writer.Flush();
}

void ShowMessage(const QString& text) {
    platform::CurrentHost().messages->ShowMessage(text);
}

// The viewer stays silent when the file cannot be opened; a report run must not pass that
// off as an empty statistics.
bool ReadTable(const QString& statisticsFile, CsvRows& table) {
    statistics::CAufrufStatistik reader;
    reader.SetTable(&table);
    reader.SetStatisticsFile(statisticsFile);
    const statistics::ReadResult result = reader.ReadStatisticsFile();
    if (result.status == statistics::ReadStatus::Unreadable) {
        ShowMessage(platform::FileErrorText(result.errorCode, statisticsFile));
    }
    return result.status == statistics::ReadStatus::Read;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fputs("Aufruf: morvek-stats STATFILE [CSVFILE]\n", stderr);
        return 2;
    }
    CsvRows table;
    if (!ReadTable(arguments[1], table)) {
        return 1;
    }
    const bool written =
        arguments.size() == 3
            ? statistics::ExportCsvFile(arguments[2],
                                        [&](QIODevice& out) { return WriteRows(out, table.rows); })
            : statistics::ExportCsvToStandardOutput(
                  [&](QIODevice& out) { return WriteRows(out, table.rows); });
    return written ? 0 : 1;
}
