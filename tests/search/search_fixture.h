#pragma once

#include "search/cache_builder.h"
#include "search/search_hit.h"
#include "search/suchen_data.h"

#include <QString>
#include <atomic>
#include <ostream>
#include <vector>

namespace morvek::search {

inline void PrintTo(const SearchHit& hit, std::ostream* os) {
    *os << '{' << hit.kind << ", \"" << hit.area.toStdString() << "\", \""
        << hit.treeText.toStdString() << "\", \"" << hit.value.toStdString() << "\", \""
        << hit.file.toStdString() << "\"}";
}

} // namespace morvek::search

namespace morvek::test {

// The folder of the search portal below tests/fixtures.
QString SearchRoot();

// The sources of the portal in `folder`: its Start.xml and Global.xml, with ZORV_Root naming
// the folder as the document defines it.
search::SearchSources PortalSources(const QString& folder);

// The search portal's sources.
search::SearchSources FixtureSources();

// Notes what a build reports; cancels once `cancelAfter` items are read.
class RecordingProgress final : public search::BuildProgress {
public:
    void ItemsCounted(qsizetype count) override { counted = count; }
    void ItemRead(qsizetype index) override {
        read.push_back(index);
        if (static_cast<qsizetype>(read.size()) == cancelAfter) {
            cancelled = true;
        }
    }
    bool Cancelled() const override { return cancelled; }

    qsizetype counted = -1;
    std::vector<qsizetype> read;
    qsizetype cancelAfter = -1;
    std::atomic<bool> cancelled = false;
};

// The cache of the sources as one thread builds it.
search::CSuchenDataArray BuildOnThisThread(const search::SearchSources& sources);

} // namespace morvek::test
