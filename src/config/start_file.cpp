/*
 * Reads a start file into a portal. Each area block becomes a CMyTreeCtrl holding a name, an icon
 * and a resolved tree-file path, and each global record loads the file it names. CreateAreaTree
 * makes area windows later, one at a time, through the area bar that LoadStartFile stored in the
 * portal. Each area keeps its window once it has one.
 */
#include "config/start_file.h"

#include "base/decimal.h"
#include "config/area_bar.h"
#include "config/global_file.h"
#include "config/path_resolution.h"
#include "config/portal.h"
#include "config/record_walk.h"
#include "platform/program_settings.h"
#include "xml/tag_id.h"

namespace morvek::config {

bool LoadStartFile(CPortal& portal, const QString& path, AreaBar* areaBar) {
    // The bar is stored before reading, so it is set even when the file cannot be read.
    portal.areas.areaBar = areaBar;
    xml::CTagDataArray records;
    if (!ReadPortalFile(path, xml::StartFileTags, records)) {
        return false;
    }
    bool result = true;
    // The callback returns the index at which the walk goes on; for an area, that is the index
    // after the closing BEREICH that LoadArea consumed.
    WalkRecords(portal.rights, records, 0, [&](const xml::CTagData& record, qsizetype next) {
        if (IsOpening(record, xml::TAG_BEREICH)) {
            return LoadArea(portal, records, next);
        }
        if (IsOpening(record, xml::TAG_GLOBAL)) {
            // Every global record overwrites result, so only the outcome of the last global file
            // decides the return value.
            result =
                LoadGlobalFile(portal, ResolvePath(record.value.toString(), {}, portal.variables));
        }
        return next;
    });
    return result;
}

qsizetype LoadArea(CPortal& portal, const xml::CTagDataArray& records, qsizetype i) {
    auto area = std::make_unique<CMyTreeCtrl>();
    // i starts after the opening BEREICH. Only opening records carry fields; other closing records
    // are skipped.
    for (; i < records.size(); ++i) {
        const xml::CTagData& record = records[i];
        if (IsClosing(record, xml::TAG_BEREICH)) {
            // An area joins the portal only at its closing record.
            portal.areas.trees.push_back(std::move(area));
            return i + 1;
        }
        if (!record.isOpen) {
            continue;
        }
        if (record.tagId == xml::TAG_NAME) {
            area->areaName = record.value.toString();
        } else if (record.tagId == xml::TAG_ICON && !record.value.isEmpty()) {
            // An area's icon number is read without a sign: "-3" is no number, so icon 0.
            area->areaIcon = base::ReadUnsignedDecimal(record.value);
        } else if (record.tagId == xml::TAG_TREE) {
            area->treeFile = ResolvePath(record.value.toString(), {}, portal.variables);
        }
    }
    // Without a closing BEREICH the area is dropped, and the walk ends at the end of the records.
    return records.size();
}

TreeWindow* CreateAreaTree(CAreaCollection& areas, qsizetype index) {
    if (index < 0 || index >= static_cast<qsizetype>(areas.trees.size())) {
        return nullptr;
    }
    CMyTreeCtrl& area = *areas.trees[static_cast<size_t>(index)];
    // An existing window is returned as it is, so the font size is read only when a window is
    // first created.
    if (area.window) {
        return area.window.get();
    }
    // The font size is read and stored in the areas even when no bar exists and no window is made.
    areas.navFontSize =
        base::ReadDecimal(platform::settings::Read(platform::settings::kNavFontSize));
    if (!areas.areaBar) {
        return nullptr;
    }
    // Control ids follow the area index, so area 2 gets kFirstTreeControlId + 2.
    area.window = areas.areaBar->CreateTreeWindow(kFirstTreeControlId + static_cast<int>(index));
    if (!area.window) {
        return nullptr;
    }
    area.window->SetFontPixelSize(areas.navFontSize);
    return area.window.get();
}

} // namespace morvek::config
