/*
 * Walks the portal files in a fixed order: the start file yields the areas, the global file only
 * an entry, each area's tree file yields the items, and each item's page file an entry. Every file
 * read becomes one CSuchenData whose values are its record texts, appended to the cache as the
 * walk goes. CacheBuild keeps references to the sources, the cache and the progress for one run
 * and asks the progress about cancelling before each file.
 */
#include "search/cache_builder.h"

#include "config/path_resolution.h"
#include "search/suchen_data.h"
#include "xml/tag_reader.h"

#include <vector>

namespace morvek::search {
namespace {

struct AreaSource {
    QString name;
    QString treeFile;
};

struct ItemSource {
    QString pageFile;
    QString area;
    QString treeText;
};

bool ReadFile(const QString& path, xml::TagTable table, xml::CTagDataArray& records) {
    xml::CTagReadState state;
    return xml::ReadTagFile(path, state, table, records, false);
}

void AddValues(CSuchenData& entry, const xml::CTagDataArray& records) {
    // A first pass sizes the entry so that the second pass appends without regrowing; the count
    // skips empty values, although AddValue may still drop values that trim to nothing.
    qsizetype count = 0;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        count += records[i].value.isEmpty() ? 0 : 1;
        characters += records[i].value.size();
    }
    entry.Reserve(count, characters);
    for (qsizetype i = 0; i < records.size(); ++i) {
        entry.AddValue(records[i].value);
    }
}

// Reads a start, global or tree file into `records` and an entry of its own; false when it
// cannot be read.
bool AddFileEntry(CSuchenDataArray& cache, xml::CTagDataArray& records, const QString& path,
                  xml::TagTable table, int kind, const QString& area) {
    if (!ReadFile(path, table, records)) {
        return false;
    }
    AddValues(cache.Append(std::make_unique<CSuchenData>(path, kind, area, QString())), records);
    return true;
}

// The areas of the start file: the last NAME and TREE of every BEREICH that names a tree.
std::vector<AreaSource> CollectAreas(const xml::CTagDataArray& records) {
    std::vector<AreaSource> areas;
    // Fields carry over until the next opening BEREICH resets them, so a later NAME or TREE in the
    // same area replaces an earlier one: NAME a, TREE t1, TREE t2 gives the area (a, t2).
    AreaSource area;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const xml::CTagData& record = records[i];
        if (record.tagId == xml::TAG_BEREICH) {
            if (record.isOpen) {
                area = {};
            } else if (!area.treeFile.isEmpty()) {
                areas.push_back(area);
            }
        } else if (record.isOpen && record.tagId == xml::TAG_NAME) {
            area.name = record.value.toString();
        } else if (record.isOpen && record.tagId == xml::TAG_TREE) {
            area.treeFile = record.value.toString();
        }
    }
    return areas;
}

// The items of a tree file, also those without a page.
void CollectItems(const xml::CTagDataArray& records, const QString& area,
                  std::vector<ItemSource>& items) {
    // Page and text are reset at each opening ITEM; the area stays the same for the whole file.
    ItemSource item{{}, area, {}};
    for (qsizetype i = 0; i < records.size(); ++i) {
        const xml::CTagData& record = records[i];
        if (record.tagId == xml::TAG_ITEM) {
            if (record.isOpen) {
                item.pageFile.clear();
                item.treeText.clear();
            } else {
                items.push_back(item);
            }
        } else if (record.isOpen && record.tagId == xml::TAG_DATEI) {
            item.pageFile = record.value.toString();
        } else if (record.isOpen && record.tagId == xml::TAG_TEXT) {
            item.treeText = record.value.toString();
        }
    }
}

class CacheBuild {
public:
    CacheBuild(const SearchSources& from, CSuchenDataArray& to, BuildProgress& follower)
        : sources(from), cache(to), progress(follower) {}

    bool Run() {
        if (progress.Cancelled()) {
            return false;
        }
        std::vector<AreaSource> areas;
        xml::CTagDataArray records;
        // When the start file cannot be read there are no areas, so only the global file is read
        // after it.
        if (AddFileEntry(cache, records, sources.startFile, xml::StartFileTags, KindStartFile,
                         {})) {
            areas = CollectAreas(records);
        }
        if (progress.Cancelled()) {
            return false;
        }
        records.clear();
        AddFileEntry(cache, records, sources.globalFile, xml::GlobalFileTags, KindGlobalFile, {});
        std::vector<ItemSource> items;
        for (const AreaSource& area : areas) {
            if (!ReadTree(area, items)) {
                return false;
            }
        }
        // Counted only after every tree is read, so ItemRead positions run from 0 to count - 1
        // over the page items of all areas.
        progress.ItemsCounted(static_cast<qsizetype>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            if (!ReadPage(items[i])) {
                return false;
            }
            progress.ItemRead(static_cast<qsizetype>(i));
        }
        return true;
    }

private:
    QString Resolve(const QString& path) const {
        // Tree and page paths go through the portal variables; the start and global file paths are
        // used as given.
        return config::ResolvePath(path, {}, sources.variables);
    }

    bool ReadTree(const AreaSource& area, std::vector<ItemSource>& items) {
        if (progress.Cancelled()) {
            return false;
        }
        xml::CTagDataArray records;
        // An unreadable tree file adds neither an entry nor items, and the build goes on with the
        // next area; only a cancel returns false.
        if (AddFileEntry(cache, records, Resolve(area.treeFile), xml::TreeFileTags, KindTreeFile,
                         area.name)) {
            CollectItems(records, area.name, items);
        }
        return true;
    }

    bool ReadPage(const ItemSource& item) {
        if (progress.Cancelled()) {
            return false;
        }
        const QString path = Resolve(item.pageFile);
        // Appended before the file is read, so a page that cannot be read still has an entry
        // carrying its area and tree text.
        CSuchenData& entry = cache.Append(
            std::make_unique<CSuchenData>(path, KindPageFile, item.area, item.treeText));
        xml::CTagDataArray records;
        if (ReadFile(path, xml::PageFileTags, records)) {
            AddValues(entry, records);
        }
        return true;
    }

    const SearchSources& sources;
    CSuchenDataArray& cache;
    BuildProgress& progress;
};

} // namespace

bool BuildSearchCache(const SearchSources& sources, CSuchenDataArray& cache,
                      BuildProgress& progress) {
    return CacheBuild(sources, cache, progress).Run();
}

} // namespace morvek::search
