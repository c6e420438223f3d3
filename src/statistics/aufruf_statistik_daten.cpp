#include "statistics/aufruf_statistik_daten.h"

#include "statistics/record_format.h"
#include "statistics/shared_file.h"

#include <thread>
#include <unistd.h>
#include <utility>

namespace morvek::statistics {
namespace {

// The time taken measures how long the writer waited for the shared file: from before the
// first attempt to open it until the record goes out, after the header and the move to the end.
void AppendRecord(const CAufrufStatistikDaten& record) {
    QByteArray bytes = EncodeCallRecord(record.time, record.user, record.page);
    const quint32 start = record.ticks();
    const FileDescriptor file = OpenForAppend(record.filePath);
    const off_t end = file.IsValid() ? ::lseek(file.Get(), 0, SEEK_END) : -1;
    if (end < 0) {
        return;
    }
    StampTimeTaken(bytes, static_cast<quint16>(record.ticks() - start));
    // A torn record would hide every later record from the readers, so a short write (a full
    // disk) is taken back; the record is then dropped like one that found no file.
    if (::write(file.Get(), bytes.constData(), bytes.size()) != bytes.size()) {
        [[maybe_unused]] const int truncated = ::ftruncate(file.Get(), end);
    }
}

} // namespace

CAufrufStatistikDaten::CAufrufStatistikDaten(QString hostPath, QString userName, double callTime,
                                             QString calledPage, TickClock clock)
    : filePath(std::move(hostPath)), user(std::move(userName)), time(callTime),
      page(std::move(calledPage)), ticks(std::move(clock)) {}

bool CAufrufStatistikDaten::IsFinished() const {
    return finishedState.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool CAufrufStatistikDaten::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    return finishedState.wait_until(deadline) == std::future_status::ready;
}

void CAufrufStatistikDaten::Finish() {
    finished.set_value();
}

void StartWriter(std::shared_ptr<CAufrufStatistikDaten> record) {
    std::thread([owned = std::move(record)] { WriteCallRecord(*owned); }).detach();
}

int WriteCallRecord(CAufrufStatistikDaten& record) {
    AppendRecord(record);
    record.Finish();
    return 0;
}

} // namespace morvek::statistics
