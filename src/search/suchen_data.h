#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace morvek::search {

// What kind of portal file a cache entry was read from; it colours the entry's hits.
enum SearchKind : int {
    KindStartFile = 1,
    KindGlobalFile = 2,
    KindTreeFile = 3,
    KindPageFile = 4,
};

// One file of the search cache: where it belongs and the text values of its elements, in
// file order. Next to the values it keeps their upper-cased texts in one buffer, so that a
// search scans memory once and folds no value again.
class CSuchenData final {
public:
    CSuchenData(QString file, int kind, QString area, QString treeText);

    // Adds a value: without leading and trailing white space and cut to its first 255
    // characters; an empty one is left out.
    void AddValue(QStringView value);
    // Makes room for `count` more values of `characters` characters in all.
    void Reserve(qsizetype count, qsizetype characters);

    // Calls found(index) once for every value whose upper-cased text holds `upperTerm`, in
    // value order. A value holds the empty term.
    template <typename Found>
    void ForEachValueContaining(QStringView upperTerm, Found found) const {
        if (upperTerm.contains(kValueEnd)) {
            return;
        }
        const QStringView text(folded);
        for (qsizetype from = 0;;) {
            const qsizetype at = text.indexOf(upperTerm, from);
            if (at < 0 || at >= text.size()) {
                return;
            }
            const qsizetype index = ValueAt(at);
            found(index);
            from = valueEnds[static_cast<size_t>(index)] + 1;
        }
    }

    bool operator==(const CSuchenData& other) const = default;

    QString file;
    int kind;
    QString area;
    QString treeText;
    QStringList values;

private:
    // Ends every value in the folded buffer. Portal files are read byte by byte as
    // ISO 8859-1, so no value holds it, and no match runs from one value into the next.
    static constexpr char16_t kValueEnd = u'\xFFFF';

    // The index of the value whose folded text holds position `at`.
    qsizetype ValueAt(qsizetype at) const;

    QString folded;
    std::vector<qsizetype> valueEnds; // position of each value's kValueEnd in `folded`
};

// The search cache: the entries of all portal files in reading order; owns them.
class CSuchenDataArray final {
public:
    qsizetype size() const { return static_cast<qsizetype>(entries.size()); }
    bool isEmpty() const { return entries.empty(); }
    const CSuchenData& operator[](qsizetype index) const {
        return *entries[static_cast<size_t>(index)];
    }
    CSuchenData& Append(std::unique_ptr<CSuchenData> entry) {
        return *entries.emplace_back(std::move(entry));
    }
    // Deletes all entries.
    void clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::unique_ptr<CSuchenData>> entries;
};

} // namespace morvek::search
