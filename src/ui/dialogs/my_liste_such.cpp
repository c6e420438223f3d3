/*
 * Result rows keep a copy of their hit, so sorting, row colours and the dialog's lookup of a
 * selected hit all work on the hit itself rather than on the cell texts. search::SearchHitTexts
 * supplies the cells and search::CompareHits supplies the order.
 */
#include "ui/dialogs/my_liste_such.h"

#include "search/suchen_data.h"

#include <QColor>
#include <QHeaderView>

namespace morvek::ui {

int SearchHitRow::Compare(const ListRowData& other, int column) const {
    // The hit fields that decide the order for each column are chosen by search::CompareHits. The
    // static_cast takes the other row to be a SearchHitRow, as AddHit creates them.
    return search::CompareHits(hit, static_cast<const SearchHitRow&>(other).hit, column);
}

CMyListeSuch::CMyListeSuch(QWidget* parent) : CMyMFCListCtrl(parent) {
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setSectionsMovable(true);
    // The selection stays visible while the dialog's other controls have the focus.
    QPalette colours = palette();
    // Giving the inactive group the active highlight colours keeps a selected row looking the same
    // whether or not the list has the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void CMyListeSuch::AddHit(const search::SearchHit& hit, bool userMode) {
    AddRow(search::SearchHitTexts(hit, userMode), std::make_unique<SearchHitRow>(hit));
}

const search::SearchHit* CMyListeSuch::HitAt(int row) const {
    const auto* found = dynamic_cast<const SearchHitRow*>(RowData(row));
    // A row number outside the rows, or a row whose data is not a SearchHitRow, gives a null cast
    // and so a null hit.
    return found ? &found->hit : nullptr;
}

ListCellColours CMyListeSuch::CellColours(int row, int) const {
    const search::SearchHit* hit = HitAt(row);
    // A row without a hit switches on 0. Page-file hits and any kind not listed get the empty
    // ListCellColours, which means the list's own colours.
    switch (hit ? hit->kind : 0) {
    case search::KindStartFile:
        return {std::nullopt, QColor(255, 200, 200)};
    case search::KindGlobalFile:
        return {std::nullopt, QColor(200, 200, 255)};
    case search::KindTreeFile:
        return {std::nullopt, QColor(200, 255, 200)};
    default:
        return {};
    }
}

} // namespace morvek::ui
