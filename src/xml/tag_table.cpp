/*
 * Defines the four fixed element tables and looks names up in them. For each table, IndexOf builds
 * a hash index at compile time, with open addressing over 128 slots. Find hashes the name the same
 * way, walks the slots linearly from that point, and compares each entry case-folded until one
 * matches or an empty slot is reached.
 */
#include "xml/tag_table.h"

#include "base/ascii.h"

#include <array>

namespace morvek::xml {
namespace {

// Names are written in upper case. The hash and the compare fold ASCII case, so "item" finds ITEM.
constexpr std::array kStartFileTags{
    TagTableEntry{u"XML", TAG_XML},         TagTableEntry{u"IF", TAG_IF},
    TagTableEntry{u"IFNOT", TAG_IFNOT},     TagTableEntry{u"GLOBAL", TAG_GLOBAL},
    TagTableEntry{u"BEREICH", TAG_BEREICH}, TagTableEntry{u"NAME", TAG_NAME},
    TagTableEntry{u"ICON", TAG_ICON},       TagTableEntry{u"TREE", TAG_TREE},
};

constexpr std::array kTreeFileTags{
    TagTableEntry{u"XML", TAG_XML},         TagTableEntry{u"IF", TAG_IF},
    TagTableEntry{u"IFNOT", TAG_IFNOT},     TagTableEntry{u"NAVIGATION", TAG_NAVIGATION},
    TagTableEntry{u"ITEM", TAG_ITEM},       TagTableEntry{u"TEXT", TAG_TEXT},
    TagTableEntry{u"ICON", TAG_ICON},       TagTableEntry{u"EBENE", TAG_EBENE},
    TagTableEntry{u"TOOLTIP", TAG_TOOLTIP}, TagTableEntry{u"DATEI", TAG_DATEI},
};

// No conditional sections in the global file.
constexpr std::array kGlobalFileTags{
    TagTableEntry{u"XML", TAG_XML},
    TagTableEntry{u"EXT", TAG_EXT},
    TagTableEntry{u"ENVIRONMENT", TAG_ENVIRONMENT},
    TagTableEntry{u"LOKAL", TAG_LOKAL},
    TagTableEntry{u"SYSTEM", TAG_SYSTEM},
    TagTableEntry{u"RECHTE", TAG_RECHTE},
    TagTableEntry{u"STATISTIK", TAG_STATISTIK},
    TagTableEntry{u"DATEI", TAG_DATEI},
};

// The only table that allows CDATA blocks: the reader hands a block over under this name.
constexpr std::array kPageFileTags{
    TagTableEntry{u"XML", TAG_XML},
    TagTableEntry{u"IF", TAG_IF},
    TagTableEntry{u"IFNOT", TAG_IFNOT},
    TagTableEntry{u"HTML", TAG_HTML},
    TagTableEntry{u"CSS", TAG_CSS},
    TagTableEntry{u"SEITE", TAG_SEITE},
    TagTableEntry{u"ATTACHMENT", TAG_ATTACHMENT},
    TagTableEntry{u"POSITION", TAG_POSITION},
    TagTableEntry{u"REPEAT", TAG_REPEAT},
    TagTableEntry{u"SEITENKOPF", TAG_SEITENKOPF},
    TagTableEntry{u"TEXT", TAG_TEXT},
    TagTableEntry{u"DATEI", TAG_DATEI},
    TagTableEntry{u"TEXTBEREICH", TAG_TEXTBEREICH},
    TagTableEntry{u"FARBE", TAG_FARBE},
    TagTableEntry{u"GROESSE", TAG_GROESSE},
    TagTableEntry{u"ABSATZ", TAG_ABSATZ},
    TagTableEntry{u"BILD", TAG_BILD},
    TagTableEntry{u"UHR", TAG_UHR},
    TagTableEntry{u"UHRNUMMER", TAG_UHRNUMMER},
    TagTableEntry{u"FILM", TAG_FILM},
    TagTableEntry{u"AUTOSTART", TAG_AUTOSTART},
    TagTableEntry{u"RAHMEN", TAG_RAHMEN},
    TagTableEntry{u"ABSTAND", TAG_ABSTAND},
    TagTableEntry{u"NEUEZEILE", TAG_NEUEZEILE},
    TagTableEntry{u"KEIN_ZEILENUMBRUCH", TAG_KEIN_ZEILENUMBRUCH},
    TagTableEntry{u"SCHRIFT", TAG_SCHRIFT},
    TagTableEntry{u"AUSRICHTUNG", TAG_AUSRICHTUNG},
    TagTableEntry{u"TOOLTIP", TAG_TOOLTIP},
    TagTableEntry{u"ANKER", TAG_ANKER},
    TagTableEntry{u"TABELLE", TAG_TABELLE},
    TagTableEntry{u"SPALTENBREITE", TAG_SPALTENBREITE},
    TagTableEntry{u"TABELLENZEILE", TAG_TABELLENZEILE},
    TagTableEntry{u"LINKTEXT", TAG_LINKTEXT},
    TagTableEntry{u"LINKAKTION", TAG_LINKAKTION},
    TagTableEntry{u"LINKTOOLTIP", TAG_LINKTOOLTIP},
    TagTableEntry{u"BESCHREIBUNG", TAG_BESCHREIBUNG},
    TagTableEntry{u"PROGRAMME", TAG_PROGRAMME},
    TagTableEntry{u"PROG", TAG_PROG},
    TagTableEntry{u"P_NAME", TAG_P_NAME},
    TagTableEntry{u"P_PROGRAMM", TAG_P_PROGRAMM},
    TagTableEntry{u"P_PARAMETER", TAG_P_PARAMETER},
    TagTableEntry{u"P_ARBEITSVERZEICHNIS", TAG_P_ARBEITSVERZEICHNIS},
    TagTableEntry{u"P_FLAGS", TAG_P_FLAGS},
    TagTableEntry{u"FILM_EX", TAG_FILM_EX},
    TagTableEntry{u"FILM_EX_HEIGHT", TAG_FILM_EX_HEIGHT},
    TagTableEntry{u"FILM_EX_WIDTH", TAG_FILM_EX_WIDTH},
    TagTableEntry{u"FILM_EX_DURATION", TAG_FILM_EX_DURATION},
    TagTableEntry{u"FILM_EX_FILE", TAG_FILM_EX_FILE},
    TagTableEntry{u"FILM_EX_IMAGE", TAG_FILM_EX_IMAGE},
    TagTableEntry{u"FILM_EX_AUTOSTART", TAG_FILM_EX_AUTOSTART},
    TagTableEntry{u"FILM_EX_REPEAT", TAG_FILM_EX_REPEAT},
    TagTableEntry{u"FILM_EX_MUTE", TAG_FILM_EX_MUTE},
    TagTableEntry{u"FILM_EX_STRETCHING", TAG_FILM_EX_STRETCHING},
    TagTableEntry{u"FILM_EX_VOLUME", TAG_FILM_EX_VOLUME},
    TagTableEntry{u"FILM_EX_CONTROLBAR", TAG_FILM_EX_CONTROLBAR},
    TagTableEntry{u"RAHMEN_BREITE", TAG_RAHMEN_BREITE},
    TagTableEntry{u"RAHMEN_FARBE", TAG_RAHMEN_FARBE},
    TagTableEntry{u"RAHMEN_TYP", TAG_RAHMEN_TYP},
    TagTableEntry{u"HINTERGRUND_FARBE", TAG_HINTERGRUND_FARBE},
    TagTableEntry{u"TEXTABSTAND", TAG_TEXTABSTAND},
    TagTableEntry{u"<![CDATA[", TAG_CDATA},
};

// IndexOf runs here at compile time. Its static_assert needs twice the entries to stay below 128.
// The page table has 61 entries, so it can take two more, and an empty slot always remains to end
// Find's probe.
constexpr TagTable::Slots kStartFileSlots = TagTable::IndexOf(kStartFileTags);
constexpr TagTable::Slots kTreeFileSlots = TagTable::IndexOf(kTreeFileTags);
constexpr TagTable::Slots kGlobalFileSlots = TagTable::IndexOf(kGlobalFileTags);
constexpr TagTable::Slots kPageFileSlots = TagTable::IndexOf(kPageFileTags);

// Whether the zero-terminated table name equals `name`, ASCII letters folded: one pass, without
// measuring the table name first.
bool NameEquals(const char16_t* tableName, QStringView name) {
    // Table names end with a zero, so running out of table name ends the match. "PROGRAMME"
    // against PROG fails when the table name ends after four characters.
    for (const QChar c : name) {
        if (*tableName == 0 || base::ToUpperAscii(*tableName) != base::ToUpperAscii(c.unicode())) {
            return false;
        }
        ++tableName;
    }
    // A prefix does not match: "PROG" against PROGRAMME ends the loop with 'R' still pending.
    return *tableName == 0;
}

} // namespace

// constinit makes these tables constant-initialized, so code run during other static
// initialization already sees them filled.
constinit const TagTable StartFileTags{kStartFileTags, kStartFileSlots};
constinit const TagTable TreeFileTags{kTreeFileTags, kTreeFileSlots};
constinit const TagTable GlobalFileTags{kGlobalFileTags, kGlobalFileSlots};
constinit const TagTable PageFileTags{kPageFileTags, kPageFileSlots};

// Entries are inserted in table order, so where two names matched the earlier one would be
// met first on the probe path.
TagId TagTable::Find(QStringView name) const {
    // The runtime hash must be the same function that IndexOf used on the table names, or a
    // present name would be searched for in the wrong slot.
    const std::u16string_view characters(name.utf16(), static_cast<std::size_t>(name.size()));
    // Two names of equal length whose first, middle and last letters match hash alike and sit in
    // neighbouring slots. The full compare tells them apart, and an empty slot means the name is
    // not in the table.
    for (std::size_t slot = FoldedNameHash(characters) % kTagSlots; (*slotIndex)[slot] != 0;
         slot = (slot + 1) % kTagSlots) {
        // A slot holds the entry's position plus one, so 0 can mark an empty slot.
        const TagTableEntry& entry = entries[(*slotIndex)[slot] - 1];
        if (NameEquals(entry.name, name)) {
            return entry.id;
        }
    }
    return TAG_UNKNOWN;
}

// A TagTable is only a span and a pointer, so taking it by value copies no entries.
TagId LookUpTag(TagTable table, QStringView name) {
    return table.Find(name);
}

} // namespace morvek::xml
