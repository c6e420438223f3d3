#include "statistics/statistics_reader.h"

#include "statistics/record_format.h"

#include <QtEndian>
#include <bit>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvek::statistics {
namespace {

// The file is read in blocks of this size; a field is at most 255 bytes.
constexpr qint64 kBlockSize = 256 * 1024;

// The bytes of a file taken from the front, read from the device a block at a time.
class ByteSource final {
public:
    explicit ByteSource(QIODevice& device) : file(device) {}

    // The next `count` bytes, valid until the next call; empty when the file ends first.
    std::optional<QByteArrayView> Take(qsizetype count) {
        if (buffer.size() - position < count && !Refill(count)) {
            return std::nullopt;
        }
        const QByteArrayView bytes(buffer.constData() + position, count);
        position += count;
        return bytes;
    }

    // A length byte and that many bytes.
    std::optional<QByteArrayView> TakeField() {
        const std::optional<QByteArrayView> length = Take(1);
        if (!length) {
            return std::nullopt;
        }
        return Take(static_cast<unsigned char>(length->at(0)));
    }

private:
    // Keeps the unread bytes and reads more; false when fewer than `count` are to be had.
    bool Refill(qsizetype count) {
        buffer.remove(0, position);
        position = 0;
        while (buffer.size() < count) {
            const QByteArray more = file.read(kBlockSize);
            if (more.isEmpty()) {
                return false;
            }
            buffer += more;
        }
        return true;
    }

    QIODevice& file;
    QByteArray buffer;
    qsizetype position = 0;
};

// A field shorter than 8 bytes holds no complete double: the row shows an invalid date.
double TimeOf(QByteArrayView field) {
    if (field.size() < 8) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::bit_cast<double>(qFromLittleEndian<quint64>(field.data()));
}

// Missing bytes of a field shorter than 2 bytes count as zero.
quint16 TimeTakenOf(QByteArrayView field) {
    quint16 value = 0;
    for (qsizetype i = std::min<qsizetype>(field.size(), 2) - 1; i >= 0; --i) {
        value = static_cast<quint16>((value << 8) | static_cast<unsigned char>(field[i]));
    }
    return value;
}

// A file holds few distinct users and pages; each is decoded once and its text shared by the
// rows that name it.
class TextDecoder final {
public:
    std::optional<QString> Read(ByteSource& source) {
        const std::optional<QByteArrayView> field = source.TakeField();
        if (!field) {
            return std::nullopt;
        }
        const std::string_view scrambled(field->data(), static_cast<std::size_t>(field->size()));
        const auto known = texts.find(scrambled);
        if (known != texts.end()) {
            return known->second;
        }
        return texts.emplace(scrambled, AnsiText(UnscrambleText(*field))).first->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const {
            return std::hash<std::string_view>{}(bytes);
        }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts;
};

// Fills the row field by field; false when the file ends or is cut short inside the record.
bool ReadRecordFields(ByteSource& source, TextDecoder& decoder, StatisticsRow& row) {
    std::optional<QString> user = decoder.Read(source);
    if (!user) {
        return false;
    }
    row.user = std::move(*user);
    std::optional<QString> page = decoder.Read(source);
    if (!page) {
        return false;
    }
    row.page = std::move(*page);
    const std::optional<QByteArrayView> timeTaken = source.TakeField();
    if (!timeTaken) {
        return false;
    }
    row.timeTaken = TimeTakenOf(*timeTaken);
    return true;
}

} // namespace

bool ReadStatisticsHeader(QIODevice& file) {
    const QByteArray length = file.read(1);
    if (length.size() != 1) {
        return false;
    }
    const qint64 count = static_cast<unsigned char>(length[0]);
    const QByteArray marker = file.read(count);
    return marker.size() == count && IsMarkerPrefix(marker);
}

std::vector<StatisticsRow> ReadStatisticsRecords(QIODevice& file) {
    ByteSource source(file);
    TextDecoder decoder;
    std::vector<StatisticsRow> rows;
    while (source.Take(1)) {
        const std::optional<QByteArrayView> time = source.TakeField();
        if (!time) {
            break;
        }
        StatisticsRow& row = rows.emplace_back();
        row.time = TimeOf(*time);
        if (!ReadRecordFields(source, decoder, row)) {
            break;
        }
    }
    return rows;
}

} // namespace morvek::statistics
