#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace morvek::search {

class CSuchenDataArray;

// One value that holds the search term, with the cache entry it came from.
struct SearchHit {
    QString file;
    int kind = 0;
    QString area;
    QString treeText;
    QString value; // as the file holds it, in its own letter case

    bool operator==(const SearchHit&) const = default;
};

// The columns of the result list, in their order; user mode leaves out the last one.
enum SearchColumn : int {
    ColumnArea = 0,
    ColumnTreeText = 1,
    ColumnValue = 2,
    ColumnFile = 3,
};

// "Bereich", "Baumtext", "gefundener Wert" and, except in user mode, "Datei".
QStringList SearchColumnHeadings(bool userMode);
// The cell texts of a hit in the columns of SearchColumnHeadings.
QStringList SearchHitTexts(const SearchHit& hit, bool userMode);

// The hits of `term` in the cache, entry by entry and value by value: one for every value
// whose upper-cased text holds the upper-cased term. Only the ASCII letters fold, and the
// term keeps its spaces.
std::vector<SearchHit> FindHits(const CSuchenDataArray& cache, const QString& term);

// Less than, equal to or greater than zero as `a` sorts before, with or after `b` by a column:
// area, tree text, value; tree text, value; value; file. Texts compare with the ASCII letters
// folded.
int CompareHits(const SearchHit& a, const SearchHit& b, int column);

// Sorts by column 0 ascending, as the result list shows the hits first; equal hits keep
// their order.
void SortHitsByArea(std::vector<SearchHit>& hits);

} // namespace morvek::search
