/*
 * Splits a device's bytes into lines through one growing buffer. Next searches the unread bytes
 * for a newline and, when there is none, calls Refill, which moves the unread tail to the front
 * and appends what the device gives next. Each line handed out is a view into that buffer, so the
 * move or resize of a later Refill ends its validity.
 */
#include "xml/line_source.h"

#include <cstring>

namespace morvek::xml {
namespace {

// Blocks of this size are read at first; a line longer than a block doubles it.
constexpr qsizetype kBlock = 64 * 1024;

} // namespace

bool LineSource::Next(QByteArrayView& line) {
    for (qsizetype searched = begin;;) {
        const char* data = buffer.constData();
        // Starts at `searched`, not at `begin`, so bytes already searched before a refill are not
        // scanned again.
        const void* found =
            searched < end ? std::memchr(data + searched, '\n', end - searched) : nullptr;
        if (found != nullptr) {
            const qsizetype lineEnd = static_cast<const char*>(found) - data;
            line = QByteArrayView(data + begin, lineEnd - begin);
            begin = lineEnd + 1;
            break;
        }
        const qsizetype unread = end - begin;
        // A failed refill leaves the unread bytes as the last line. For "a\n" the second call
        // finds begin == end and returns false, so no empty line follows.
        if (!Refill()) {
            if (begin == end) {
                return false;
            }
            line = QByteArrayView(buffer.constData() + begin, end - begin);
            begin = end;
            break;
        }
        // Refill has moved the unread bytes to offset 0, so the search resumes right behind those
        // already searched.
        searched = begin + unread;
    }
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return true;
}

bool LineSource::Refill() {
    if (deviceEnded) {
        return false;
    }
    const qsizetype unread = end - begin;
    if (begin > 0) {
        std::memmove(buffer.data(), buffer.constData() + begin, static_cast<size_t>(unread));
        begin = 0;
        end = unread;
    }
    // Grows when less than half a block is free, e.g. 40K unread in a 64K buffer leaves 24K, so
    // the buffer becomes 128K.
    if (buffer.size() - end < kBlock / 2) {
        buffer.resize(std::max(kBlock, 2 * buffer.size()));
    }
    const qint64 got = device.read(buffer.data() + end, buffer.size() - end);
    // A read error (-1) is treated like the end of the device.
    if (got <= 0) {
        deviceEnded = true;
        return false;
    }
    end += got;
    return true;
}

} // namespace morvek::xml
