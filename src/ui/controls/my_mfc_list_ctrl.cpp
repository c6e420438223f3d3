#include "ui/controls/my_mfc_list_ctrl.h"

#include "ui/controls/list_model.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace morvek::ui {
namespace {

// Room beside a column's widest text.
constexpr int kTextPadding = 12;

} // namespace

CMyMFCListCtrl::CMyMFCListCtrl(QWidget* parent)
    : QTableView(parent),
      rows(new ListModel([this](int row, int column) { return CellColours(row, column); }, this)),
      metrics(font()) {
    setModel(rows);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSortingEnabled(true);
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(kTextPadding);
    // Asking the header for a width on every cell added would cost more than the rest of it.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column < static_cast<int>(columnWidths.size())) {
            columnWidths[static_cast<std::size_t>(column)] = width;
        }
    });
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ResetSortIndicator();
    UseFont();
}

CMyMFCListCtrl::~CMyMFCListCtrl() = default;

void CMyMFCListCtrl::SetColumns(const QStringList& headings) {
    rows->SetHeadings(headings);
    ResetSortIndicator();
    QHeaderView* header = horizontalHeader();
    columnWidths.assign(static_cast<std::size_t>(headings.size()), 0);
    for (int column = 0; column < headings.size(); ++column) {
        header->resizeSection(column, metrics.horizontalAdvance(headings[column]) + kTextPadding);
        columnWidths[static_cast<std::size_t>(column)] = header->sectionSize(column);
    }
}

void CMyMFCListCtrl::AddRow(const QStringList& values, std::unique_ptr<ListRowData> rowData) {
    const int columns = std::min(static_cast<int>(values.size()), rows->columnCount());
    for (int column = 0; column < columns; ++column) {
        WidenColumn(column, values[column]);
    }
    rows->Append(values, std::move(rowData));
}

void CMyMFCListCtrl::ClearList() {
    rows->Clear();
    columnWidths.clear();
    ResetSortIndicator();
}

int CMyMFCListCtrl::RowCount() const {
    return rows->RowCount();
}

ListRowData* CMyMFCListCtrl::RowData(int row) const {
    return rows->Row(row);
}

QString CMyMFCListCtrl::CellText(int row, int column) const {
    return rows->Text(row, column);
}

ListCellColours CMyMFCListCtrl::CellColours(int, int) const {
    return {};
}

void CMyMFCListCtrl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UseFont();
    }
}

// New rows come in unsorted, so no heading claims an order.
void CMyMFCListCtrl::ResetSortIndicator() {
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void CMyMFCListCtrl::WidenColumn(int column, const QString& text) {
    const int width = columnWidths[static_cast<std::size_t>(column)];
    if (SurelyFits(text, width)) {
        return;
    }
    const int wanted = metrics.horizontalAdvance(text) + kTextPadding;
    if (wanted > width) {
        horizontalHeader()->resizeSection(column, wanted);
    }
}

// Shaping every text would dominate filling a long list. A Latin-1 text is as wide as the sum
// of its characters' exact advances, less kerning, so one whose sum fits needs no shaping.
// Other characters may come from fallback fonts, so those texts are always measured. The
// advances are kept in 64ths of a pixel, rounded up, so that the sum is an integer that is
// never below the exact one.
bool CMyMFCListCtrl::SurelyFits(const QString& text, int width) const {
    // A text's measured width is its exact width rounded: it fits when
    // round(sum / 64) + padding <= width.
    const qint64 limit = static_cast<qint64>(width - kTextPadding + 1) * 64 - 33;
    qint64 sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= latin1Advances.size()) {
            return false;
        }
        sum += latin1Advances[c.unicode()];
        if (sum > limit) {
            return false;
        }
    }
    return true;
}

void CMyMFCListCtrl::UseFont() {
    metrics = QFontMetrics(font());
    const QFontMetricsF exact(font());
    for (char16_t c = 0; c < latin1Advances.size(); ++c) {
        latin1Advances[c] = static_cast<quint32>(std::ceil(exact.horizontalAdvance(QChar(c)) * 64));
    }
    verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
}

} // namespace morvek::ui
