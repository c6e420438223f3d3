/*
 * Keeps each value as given and, for searching, appends its upper-cased copy and a kValueEnd to
 * the folded buffer, recording where each copy ends.
 */
#include "search/suchen_data.h"

#include "base/ascii.h"
#include "base/trim.h"

#include <algorithm>

namespace morvek::search {
namespace {

constexpr qsizetype kMaxValueLength = 255;

} // namespace

CSuchenData::CSuchenData(QString filePath, int fileKind, QString areaName, QString itemText)
    : file(std::move(filePath)), kind(fileKind), area(std::move(areaName)),
      treeText(std::move(itemText)) {}

void CSuchenData::AddValue(QStringView value) {
    // Trimmed before cutting, so leading spaces never use up part of the 255.
    const QStringView kept = base::TrimmedView(value).left(kMaxValueLength);
    if (kept.isEmpty()) {
        return;
    }
    values.append(kept.toString());
    // Folded where it lands in the buffer, without a text of its own in between.
    const qsizetype start = folded.size();
    folded += kept;
    base::ToUpperAsciiFrom(folded, start);
    valueEnds.push_back(folded.size());
    folded += kValueEnd;
}

void CSuchenData::Reserve(qsizetype count, qsizetype characters) {
    values.reserve(values.size() + count);
    valueEnds.reserve(valueEnds.size() + static_cast<size_t>(count));
    // One extra character per value for its kValueEnd.
    folded.reserve(folded.size() + characters + count);
}

qsizetype CSuchenData::ValueAt(qsizetype at) const {
    // valueEnds is ascending, so the first end at or after `at` belongs to the value holding it:
    // ends {3, 7} and at 5 give 1.
    return std::lower_bound(valueEnds.begin(), valueEnds.end(), at) - valueEnds.begin();
}

} // namespace morvek::search
