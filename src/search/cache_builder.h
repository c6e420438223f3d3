#pragma once

#include "config/variable_store.h"

#include <QString>

namespace morvek::search {

class CSuchenDataArray;

// What building the cache needs of the opened portal; a copy, so that the build may run
// beside the document.
struct SearchSources {
    QString startFile;
    QString globalFile;
    config::CVariableStore variables;
};

// Follows a build: the number of page items once the trees are read, then each item read.
// By itself it watches nothing and never cancels.
class BuildProgress {
public:
    virtual ~BuildProgress() = default;
    // Positions run from 0 to count - 1.
    virtual void ItemsCounted(qsizetype) {}
    virtual void ItemRead(qsizetype) {}
    // Asked before every file; true ends the build there.
    virtual bool Cancelled() const { return false; }
};

// Reads the start file, the global file, every area's tree file and the page file of every
// tree item (in item order, once per item that names it) into the cache. Conditional
// sections are not evaluated. A start, global or tree file that cannot be read gives no
// entry, a page file an entry without values; the reader shows its own syntax messages.
// False when the build was cancelled; the cache then holds what was read before.
bool BuildSearchCache(const SearchSources& sources, CSuchenDataArray& cache,
                      BuildProgress& progress);

} // namespace morvek::search
