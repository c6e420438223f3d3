/*
 * Turns cache entries into search hits and orders them: FindHits upper-cases the term once and
 * lets each entry report the values that contain it, CompareHits walks the field list that
 * SortFields picks for a column, and SortHitsByArea stable-sorts by the area column.
 */
#include "search/search_hit.h"

#include "base/ascii.h"
#include "search/suchen_data.h"

#include <algorithm>
#include <array>

namespace morvek::search {
namespace {

// The fields that decide the order of a column, most significant first.
std::array<const QString*, 3> SortFields(const SearchHit& hit, int column) {
    // A null pointer ends the list, so columns with fewer fields stop early; any unknown column
    // compares by file.
    switch (column) {
    case ColumnArea:
        return {&hit.area, &hit.treeText, &hit.value};
    case ColumnTreeText:
        return {&hit.treeText, &hit.value, nullptr};
    case ColumnValue:
        return {&hit.value, nullptr, nullptr};
    default:
        return {&hit.file, nullptr, nullptr};
    }
}

} // namespace

QStringList SearchColumnHeadings(bool userMode) {
    QStringList headings{QStringLiteral("Bereich"), QStringLiteral("Baumtext"),
                         QStringLiteral("gefundener Wert")};
    if (!userMode) {
        headings.append(QStringLiteral("Datei"));
    }
    return headings;
}

QStringList SearchHitTexts(const SearchHit& hit, bool userMode) {
    QStringList texts{hit.area, hit.treeText, hit.value};
    if (!userMode) {
        texts.append(hit.file);
    }
    return texts;
}

std::vector<SearchHit> FindHits(const CSuchenDataArray& cache, const QString& term) {
    // Folded once here, because the entries already hold their values folded.
    const QString upperTerm = base::ToUpperAscii(term);
    std::vector<SearchHit> hits;
    for (const auto& entry : cache) {
        entry->ForEachValueContaining(upperTerm, [&](qsizetype index) {
            hits.push_back(
                {entry->file, entry->kind, entry->area, entry->treeText, entry->values[index]});
        });
    }
    return hits;
}

int CompareHits(const SearchHit& a, const SearchHit& b, int column) {
    const auto first = SortFields(a, column);
    const auto second = SortFields(b, column);
    // Both hits use the same column, so their lists have nulls in the same places; in the area
    // column, equal areas fall through to tree text and then to value.
    for (size_t i = 0; i < first.size() && first[i]; ++i) {
        if (const int order = base::CompareNoCase(*first[i], *second[i]); order != 0) {
            return order;
        }
    }
    return 0;
}

void SortHitsByArea(std::vector<SearchHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return CompareHits(a, b, ColumnArea) < 0;
    });
}

} // namespace morvek::search
