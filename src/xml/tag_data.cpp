/*
 * Keeps tag records in a deque, whose push_back leaves existing elements in place, and copies each
 * value's characters into arena blocks through Keep. Every stored value is therefore a view into a
 * block owned by this array. Blocks are only released all at once, by clear or destruction.
 */
#include "xml/tag_data.h"

#include <algorithm>
#include <utility>

namespace morvek::xml {
namespace {

// Values share blocks of this many characters; a longer value gets a block of its own.
constexpr qsizetype kTextBlock = 32 * 1024;

} // namespace

CTagDataArray::CTagDataArray(CTagDataArray&& other) noexcept
    : records(std::move(other.records)), textBlocks(std::move(other.textBlocks)),
      free(std::exchange(other.free, nullptr)), room(std::exchange(other.room, 0)) {
    // Leaves the moved-from array empty but usable, with no pointer into the blocks it gave away.
    other.clear();
}

CTagDataArray& CTagDataArray::operator=(CTagDataArray&& other) noexcept {
    if (this != &other) {
        records = std::move(other.records);
        textBlocks = std::move(other.textBlocks);
        free = std::exchange(other.free, nullptr);
        room = std::exchange(other.room, 0);
        other.clear();
    }
    return *this;
}

CTagData& CTagDataArray::Append(TagId tagId, bool isOpen, QStringView value) {
    CTagData& record = records.emplace_back();
    record.tagId = tagId;
    record.isOpen = isOpen;
    record.value = Keep(value);
    return record;
}

CTagData& CTagDataArray::Append(const CTagData& record) {
    // The copy still points at the source's text until Keep gives it this array's own copy.
    CTagData& copy = records.emplace_back(record);
    copy.value = Keep(record.value);
    return copy;
}

void CTagDataArray::SetValue(CTagData& record, QStringView value) {
    record.value = Keep(value);
}

void CTagDataArray::clear() {
    records.clear();
    textBlocks.clear();
    free = nullptr;
    room = 0;
}

QStringView CTagDataArray::Keep(QStringView text) {
    // An empty value takes no room and views no storage.
    if (text.isEmpty()) {
        return {};
    }
    const auto copy = [&text](char16_t* place) {
        std::copy(text.utf16(), text.utf16() + text.size(), place);
        return QStringView(place, text.size());
    };
    // Long values (style sheets, scripts) get a block of their own, so that the room left in
    // the shared block is not lost.
    if (text.size() > kTextBlock / 4) {
        textBlocks.push_back(
            std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(text.size())));
        return copy(textBlocks.back().get());
    }
    // When the rest of a shared block is too small, that rest is abandoned. With 100 characters
    // left and a 200-character value, a fresh 32768-character block is started and 32568 remain in
    // it.
    if (room < text.size()) {
        textBlocks.push_back(std::make_unique_for_overwrite<char16_t[]>(kTextBlock));
        free = textBlocks.back().get();
        room = kTextBlock;
    }
    const QStringView kept = copy(free);
    free += text.size();
    room -= text.size();
    return kept;
}

} // namespace morvek::xml
