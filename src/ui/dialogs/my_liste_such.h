#pragma once

#include "search/search_hit.h"
#include "ui/controls/my_mfc_list_ctrl.h"

namespace morvek::ui {

// The data of one result row: the hit, compared by the fields of the column sorted by.
class SearchHitRow final : public ListRowData {
public:
    explicit SearchHitRow(search::SearchHit found) : hit(std::move(found)) {}
    int Compare(const ListRowData& other, int column) const override;

    const search::SearchHit hit;
};

// The result list of the search dialog: rows of the start file, the global file and tree
// files stand on colours of their own, page-file rows on the list's.
class CMyListeSuch final : public CMyMFCListCtrl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyListeSuch)

public:
    explicit CMyListeSuch(QWidget* parent = nullptr);

    // Appends a row that owns its hit.
    void AddHit(const search::SearchHit& hit, bool userMode);
    // The hit of a row in the order shown; null outside the rows.
    const search::SearchHit* HitAt(int row) const;

protected:
    ListCellColours CellColours(int row, int column) const override;
};

} // namespace morvek::ui
