#pragma once

#include "config/tree_levels.h"
#include "xml/tag_data.h"

#include <QString>
#include <functional>

namespace morvek::config {

struct CMyTreeCtrl;
struct CPortal;

// One item of a tree file as the loader reads it, with where its records stand.
struct TreeItemFields {
    QString text;
    QString tooltip;
    QString pageFile; // resolved
    int image = -1;
    int selectedImage = -1;
    int level = kNoTreeLevel;
    int line = 0;      // of the opening ITEM
    int iconLine = 0;  // of the ICON that gave the icons; 0 without one
    int levelLine = 0; // of the EBENE that gave the level; 0 without one
    // The DATEI record that named the page; nullptr without one.
    const xml::CTagData* pageRecord = nullptr;
};

// Reads the items of a tree file's records in file order, with the conditions evaluated by
// the portal's rights, and hands each to visit, which returns false to end the reading there.
// False when visit ended it.
bool ReadTreeItems(const CPortal& portal, const xml::CTagDataArray& records,
                   const std::function<bool(const TreeItemFields&)>& visit);

// The tree of the area on tab `tab`, its items read from the tree file the first time; a
// tree file is read once per opened start file. Nullptr for a tab that holds no area, for
// an area without window, when the file cannot be read, and when an item's level has no
// parent (the items before it stay).
// The levels place the items as TreeLevels says; an item that cannot be placed ends the
// loading.
CMyTreeCtrl* LoadTree(CPortal& portal, int tab);

} // namespace morvek::config
