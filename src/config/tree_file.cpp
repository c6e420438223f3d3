/*
 * Loads an area's navigation tree from its tree file the first time it is asked for. ReadTreeItems
 * walks the records; for each opening ITEM, ReadItem gathers the fields up to the closing ITEM and
 * hands them to a visitor. LoadTree's visitor is a TreeBuilder. It asks TreeLevels for the parent
 * of the item's level, inserts the item into the area's window, and appends a CTreeItem whose
 * index in items becomes the window item's data. A tree that already has items is returned without
 * reading the file again.
 */
#include "config/tree_file.h"

#include "base/decimal.h"
#include "base/tokenize.h"
#include "base/trim.h"
#include "config/path_resolution.h"
#include "config/portal.h"
#include "config/record_walk.h"
#include "config/tree_levels.h"
#include "xml/tag_id.h"

#include <optional>

namespace morvek::config {
namespace {

void ReadIcons(const QString& value, TreeItemFields& item) {
    // "3, 7" gives image 3 and selected image 7; "3" or "3," gives 3 for both, since a missing
    // second token trims to empty.
    const QStringList tokens = base::Tokenize(value, u",");
    item.image = base::ReadDecimal(base::Trim(tokens.value(0)));
    const QString selected = base::Trim(tokens.value(1));
    item.selectedImage = selected.isEmpty() ? item.image : base::ReadDecimal(selected);
}

void ReadField(const CPortal& portal, const xml::CTagData& record, TreeItemFields& item) {
    switch (record.tagId) {
    case xml::TAG_TEXT:
        item.text = record.value.toString();
        break;
    case xml::TAG_TOOLTIP:
        item.tooltip = record.value.toString();
        break;
    case xml::TAG_DATEI:
        item.pageFile = ResolvePath(record.value.toString(), {}, portal.variables);
        // The pointer refers to an element of the records array and lives only as long as that
        // array.
        item.pageRecord = &record;
        break;
    case xml::TAG_ICON:
        if (!record.value.isEmpty()) {
            ReadIcons(record.value.toString(), item);
            // The line is set only for a non-empty ICON, so iconLine 0 means the item kept its
            // default icons.
            item.iconLine = record.lineNumber;
        }
        break;
    case xml::TAG_EBENE:
        if (!record.value.isEmpty()) {
            item.level = base::ReadDecimal(record.value);
            item.levelLine = record.lineNumber;
        }
        break;
    default:
        break;
    }
}

// i is the index after an opening ITEM; the item is complete at its closing record, with
// the conditions inside it evaluated. Returns the index after the item.
qsizetype ReadItem(const CPortal& portal, const xml::CTagDataArray& records, qsizetype i,
                   std::optional<TreeItemFields>& item) {
    TreeItemFields fields;
    // records[i - 1] is the opening ITEM, so i is at least 1.
    fields.line = records[i - 1].lineNumber;
    qsizetype end = records.size();
    WalkRecords(portal.rights, records, i, [&](const xml::CTagData& record, qsizetype next) {
        if (IsClosing(record, xml::TAG_ITEM)) {
            // The fields are handed out only at the closing ITEM. If the records end first, item
            // stays empty and end stays records.size().
            item = std::move(fields);
            end = next;
            // This ends only the inner walk; ReadTreeItems goes on after the item.
            return kStopWalk;
        }
        if (record.isOpen) {
            ReadField(portal, record, fields);
        }
        return next;
    });
    return end;
}

// Inserts the items of one tree file in order under the parents their levels choose.
class TreeBuilder final {
public:
    explicit TreeBuilder(CMyTreeCtrl& target) : tree(target) {}

    // False when the item cannot be placed; loading ends then.
    bool Insert(const TreeItemFields& item) {
        const std::optional<TreeItemHandle> parent = levels.ParentFor(item.level);
        if (!parent) {
            return false;
        }
        // The index the CTreeItem will have after push_back, stored as the window item's data, so
        // ItemData leads back to tree.items; the first item gets 0.
        const qsizetype index = static_cast<qsizetype>(tree.items.size());
        const TreeItemHandle handle =
            tree.window->InsertItem(*parent, item.text, item.image, item.selectedImage, index);
        // A refused insert returns before Placed, so later levels still refer to earlier items.
        if (handle == kNoTreeItem) {
            return false;
        }
        levels.Placed(item.level, *parent, handle);
        tree.items.push_back(
            std::make_unique<CTreeItem>(CTreeItem{item.pageFile, item.tooltip, handle, &tree}));
        return true;
    }

private:
    CMyTreeCtrl& tree;
    TreeLevels levels;
};

} // namespace

bool ReadTreeItems(const CPortal& portal, const xml::CTagDataArray& records,
                   const std::function<bool(const TreeItemFields&)>& visit) {
    return WalkRecords(portal.rights, records, 0, [&](const xml::CTagData& record, qsizetype next) {
        if (!IsOpening(record, xml::TAG_ITEM)) {
            return next;
        }
        std::optional<TreeItemFields> item;
        const qsizetype after = ReadItem(portal, records, next, item);
        // An item without a closing record never reaches visit, and the walk goes on at after.
        // Only a false from visit stops the reading.
        return item && !visit(*item) ? kStopWalk : after;
    });
}

CMyTreeCtrl* LoadTree(CPortal& portal, int tab) {
    // Tabs before the first area are not areas: with tabOffset 1, tab 3 is area 2.
    const qsizetype area = static_cast<qsizetype>(tab) - portal.areas.tabOffset;
    if (area < 0 || area >= static_cast<qsizetype>(portal.areas.trees.size())) {
        return nullptr;
    }
    CMyTreeCtrl& tree = *portal.areas.trees[static_cast<size_t>(area)];
    if (!tree.window) {
        return nullptr;
    }
    // Existing items mean the tree was loaded. A file that yielded no items is read again on every
    // call.
    if (!tree.items.empty()) {
        return &tree;
    }
    xml::CTagDataArray records;
    if (!ReadPortalFile(tree.treeFile, xml::TreeFileTags, records)) {
        return nullptr;
    }
    TreeBuilder builder(tree);
    const bool complete = ReadTreeItems(
        portal, records, [&builder](const TreeItemFields& item) { return builder.Insert(item); });
    // On failure, the items inserted so far stay in the window and in tree.items, so the next call
    // returns the tree as it is.
    return complete ? &tree : nullptr;
}

} // namespace morvek::config
