#pragma once

#include "pagegen/page_counter.h"
#include "pagegen/page_references.h"
#include "pagegen/program_table.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace morvek::config {
class CRightsTable;
class CVariableStore;
} // namespace morvek::config

namespace morvek::pagegen {

// What page generation needs of the document that owns the pages: its variables, rights,
// program table and page counter, the private temporary folder and the colour of the pages.
// Conversions started for linked pages share the context of the page that links to them.
struct PageContext {
    config::CVariableStore& variables;
    const config::CRightsTable& rights;
    ProgramTable& programTable;
    PageCounter& pageCounter;
    QString tempFolder; // ends with a separator
    // The look's face colour (0x00BBGGRR) when the user chose pages coloured after the look:
    // it replaces the background colour of pages without a background image.
    std::optional<quint32> pageColour;
    // The pages being converted, outermost first, by their file's absolute host path; a
    // page in this chain is not converted again for a link that reaches it.
    QStringList pagesInProgress;
    // Pages converted for links since the outermost page of the chain began; pages that all
    // link to each other would otherwise be converted a factorial number of times.
    int linkedConversions = 0;
    // Set, the conversion only reports what the page refers to (not owned).
    PageReferences* references = nullptr;
};

// The most pages one shown page may convert for its links, directly or through linked pages;
// links beyond it keep their value as written.
inline constexpr int kMaxLinkedConversions = 500;

} // namespace morvek::pagegen
