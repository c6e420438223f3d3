#pragma once

#include "xml/tag_id.h"

#include <QMap>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace morvek::xml {

// One opening or closing tag of a portal file.
struct CTagData {
    // Opening tags: the text that follows the tag; the CDATA record holds its block. The text
    // belongs to the array that holds the record and lives as long as it.
    QStringView value;
    // Opening tags: attribute name (upper case) to value.
    QMap<QString, QString> attributes;
    // The line the tag stands on (a CDATA block: its start line), counted from 1.
    int lineNumber = 0;
    TagId tagId = TAG_UNKNOWN;
    bool isOpen = false;

    // The value of an attribute by its upper-case name; empty when absent.
    QString Attribute(const QString& upperName) const { return attributes.value(upperName); }
};

// The records of one file in file order. Records are stored side by side in blocks and their
// values one after the other in blocks of characters: a page of a quarter of a million tags
// takes a few bytes per byte of its file. Records and values keep their addresses while the
// array lives, so that callers may hold on to them.
class CTagDataArray final {
public:
    CTagDataArray() = default;
    // A moved array hands over its records and values as they stand, addresses and all.
    CTagDataArray(CTagDataArray&& other) noexcept;
    CTagDataArray& operator=(CTagDataArray&& other) noexcept;
    ~CTagDataArray() = default;
    // Values would point into the other array's text: copies go record by record.
    CTagDataArray(const CTagDataArray&) = delete;
    CTagDataArray& operator=(const CTagDataArray&) = delete;

    qsizetype size() const { return static_cast<qsizetype>(records.size()); }
    bool isEmpty() const { return records.empty(); }
    const CTagData& operator[](qsizetype index) const {
        return records[static_cast<size_t>(index)];
    }
    CTagData& operator[](qsizetype index) { return records[static_cast<size_t>(index)]; }

    // A new record at the end, its value a copy kept by this array.
    CTagData& Append(TagId tagId, bool isOpen, QStringView value = {});
    // A copy of a record of any array, its value copied into this one.
    CTagData& Append(const CTagData& record);
    // Replaces a record's value with a copy kept by this array.
    void SetValue(CTagData& record, QStringView value);
    void clear();

private:
    QStringView Keep(QStringView text);

    std::deque<CTagData> records;
    // The values' characters, in blocks that are never moved; new values go to `free`, in
    // front of `room` unused characters of the block being filled.
    std::vector<std::unique_ptr<char16_t[]>> textBlocks;
    char16_t* free = nullptr;
    qsizetype room = 0;
};

} // namespace morvek::xml
