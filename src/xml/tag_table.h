#pragma once

#include "base/ascii.h"
#include "xml/tag_id.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <span>

namespace morvek::xml {

struct TagTableEntry {
    const char16_t* name;
    TagId id;
};

// Room for the slots of a table's hash index: more than twice the entries of the largest.
inline constexpr std::size_t kTagSlots = 128;

// The hash of a name with its ASCII letters folded to upper case. It takes the length and three
// characters, which is all it needs to spread the few dozen element names of a table; the
// lookup compares the whole name anyway, and every tag of a page is looked up.
constexpr std::uint32_t FoldedNameHash(std::u16string_view name) {
    if (name.empty()) {
        return 0;
    }
    const auto folded = [](char16_t c) -> std::uint32_t { return base::ToUpperAscii(c); };
    return static_cast<std::uint32_t>(name.size()) * 0x9E3779B1u ^
           folded(name.front()) * 0x85EBCA77u ^ folded(name[name.size() / 2]) * 0xC2B2AE3Du ^
           folded(name.back());
}

// The elements a file kind allows, in table order, with an index from the folded name's hash
// to the entry (open addressing; a slot holds the entry's position plus one, 0 when empty).
class TagTable final {
public:
    using Slots = std::array<std::uint8_t, kTagSlots>;

    constexpr TagTable(std::span<const TagTableEntry> tableEntries, const Slots& tableSlots)
        : entries(tableEntries), slotIndex(&tableSlots) {}

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // The id of an element name (compared without regard to ASCII case), or TAG_UNKNOWN.
    TagId Find(QStringView name) const;

    template <std::size_t N>
    static constexpr Slots IndexOf(const std::array<TagTableEntry, N>& tableEntries) {
        static_assert(2 * N < kTagSlots);
        Slots index{};
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = FoldedNameHash(tableEntries[i].name) % kTagSlots;
            while (index[slot] != 0) {
                slot = (slot + 1) % kTagSlots;
            }
            index[slot] = static_cast<std::uint8_t>(i + 1);
        }
        return index;
    }

private:
    std::span<const TagTableEntry> entries;
    const Slots* slotIndex;
};

extern const TagTable StartFileTags;
extern const TagTable TreeFileTags;
extern const TagTable GlobalFileTags;
extern const TagTable PageFileTags;

// The id of an element name (compared without regard to ASCII case), or TAG_UNKNOWN; the
// time it takes does not grow with the table.
TagId LookUpTag(TagTable table, QStringView name);

} // namespace morvek::xml
