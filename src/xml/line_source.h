#pragma once

#include <QByteArray>
#include <QIODevice>

namespace morvek::xml {

// The lines of a device, read in large blocks and split where they end: a line is a view
// into the block, valid until the next call. A line ends at "\n", with a "\r" before it taken
// off as well; the last line may end without one.
class LineSource final {
public:
    explicit LineSource(QIODevice& source) : device(source) {}

    // The next line without its end; false at the end of the device.
    bool Next(QByteArrayView& line);

private:
    // Moves the unread bytes to the front and reads more behind them; false when the device
    // gave nothing more.
    bool Refill();

    QIODevice& device;
    QByteArray buffer;
    qsizetype begin = 0; // the first unread byte
    qsizetype end = 0;   // behind the last byte read
    bool deviceEnded = false;
};

} // namespace morvek::xml
