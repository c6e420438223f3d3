/*
 * Builds the "Suchen" dialog: a search-term field, a hit list, and a bottom row of buttons with a
 * progress bar. A search reads the document's search cache. If the cache is empty, a background
 * build is started first; it reports an item count and progress, and when it finishes it hands its
 * cache to the document and the hits are listed. "Aktualisieren" clears the cache, so the next
 * search builds it again. EndBuild deletes the build object and restores the wait cursor; cancel,
 * reject, the destructor and a failed start all go through it. User mode hides "Anzeigen" and
 * picks the column headings. A double click passes page hits to `pages` and opens every other kind
 * of hit.
 */
#include "ui/dialogs/dlg_suchen.h"

#include "app/morvek_doc.h"
#include "base/string_table.h"
#include "links/program_launch.h"
#include "platform/host.h"
#include "search/cache_build_thread.h"
#include "search/search_hit.h"
#include "search/suchen_data.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/my_liste_such.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace morvek::ui {
namespace {

constexpr int kMargin = 5;
constexpr int kListTop = 40;
constexpr int kListAboveBottom = 25;
constexpr int kRowAboveBottom = 21;
constexpr int kProgressBelowRow = 3;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 23;
constexpr QSize kProgressSize(105, 17);
constexpr int kMaxColumnWidth = 500;
constexpr int kTermTop = 10;
constexpr int kTermEditLeft = 80;
constexpr int kTermEditWidth = 300;

// The row of controls, by their distance from the left margin.
constexpr int kSearchLeft = 0;
// Offsets from the left margin; the minimum width is derived from kCancelLeft, so the row is not
// clipped.
constexpr int kProgressLeft = 85;
constexpr int kShowLeft = 200;
constexpr int kRefreshLeft = 300;
constexpr int kCancelLeft = 500;

QPushButton* CreateButton(int id, const QString& text, const QString& tip, QWidget* parent) {
    auto* button = CreateControl<QPushButton>(id, text, parent);
    button->setToolTip(tip);
    // Only the default "Suchen" button answers Enter; the other buttons don't take it over when
    // they have focus.
    button->setAutoDefault(false);
    button->resize(kButtonWidth, kButtonHeight);
    return button;
}

void ShowMessage(int id) {
    // The message text is loaded from the string table by its id and shown through the host's
    // message service.
    platform::CurrentHost().messages->ShowMessage(base::LoadString(id));
}

} // namespace

CDlgSuchen::CDlgSuchen(app::CMorvekDoc& doc, bool user, SearchHitPages& hitPages, QWidget* parent)
    : CBasisDialog(parent), document(doc), userMode(user), pages(hitPages),
      termLabel(new QLabel(QStringLiteral("Suchbegriff"), this)),
      termEdit(CreateControl<QLineEdit>(1019, this)), list(CreateControl<CMyListeSuch>(1003, this)),
      searchButton(CreateButton(1020, QStringLiteral("Suchen"),
                                QStringLiteral("Beginn der Suche mit dem angegebenen Suchbegriff."),
                                this)),
      showButton(CreateButton(1022, QStringLiteral("Anzeigen"),
                              QStringLiteral("Die XML-Datei des ausgewählten Listeneintrages im "
                                             "verknüpften Editor anzeigen. "),
                              this)),
      refreshButton(CreateButton(
          1023, QStringLiteral("Aktualisieren"),
          QStringLiteral("Nach einer Dateiänderung werden beim nächsten Suchen alle Dateien "
                         "nochmals neu eingelesen\nund nicht aus dem Speicher genommen."),
          this)),
      cancelButton(CreateButton(2, QStringLiteral("Abbrechen"),
                                QStringLiteral("Das Fenster wird geschlossen."), this)),
      progress(CreateControl<QProgressBar>(1024, this)) {
    // Ending a dialog only hides it; every way of ending this one destroys it.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    setObjectName(QStringLiteral("371"));
    setWindowTitle(QStringLiteral("Suchen"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    searchButton->setDefault(true);
    // In user mode a double click is the only way to open a hit.
    showButton->setVisible(!userMode);
    termLabel->adjustSize();
    termEdit->resize(kTermEditWidth, termEdit->sizeHint().height());
    progress->resize(kProgressSize);
    progress->setTextVisible(false);
    progress->setValue(0);
    list->SetColumns(search::SearchColumnHeadings(userMode));

    connect(searchButton, &QPushButton::clicked, this, &CDlgSuchen::Search);
    connect(showButton, &QPushButton::clicked, this, &CDlgSuchen::ShowSelectedFile);
    connect(refreshButton, &QPushButton::clicked, this, &CDlgSuchen::Refresh);
    connect(cancelButton, &QPushButton::clicked, this, &CDlgSuchen::reject);
    connect(list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDoubleClicked(index.row()); });

    // The minimum is 500 + 80 + 2·5 = 590 wide and 40 + 3·23 = 109 high.
    setMinimumSize(kCancelLeft + kButtonWidth + 2 * kMargin, kListTop + 3 * kButtonHeight);
    resize(DialogUnits(fontMetrics(), 395, 217).expandedTo(minimumSize()));
    termEdit->setFocus();
}

CDlgSuchen::~CDlgSuchen() {
    // A build still running when the dialog is destroyed is ended here, and the wait cursor
    // restored.
    EndBuild();
}

void CDlgSuchen::Search() {
    // A second Search is ignored while a build runs; the build's finish lists the hits for the
    // term stored earlier.
    if (Building()) {
        return;
    }
    const QString typed = termEdit->text();
    if (typed.isEmpty()) {
        ShowMessage(base::IDS_SEARCH_TERM_EMPTY);
        return;
    }
    // Stored here because ShowHits and the page view read the term later, possibly after the build
    // has finished.
    term = typed;
    list->ClearList();
    list->SetColumns(search::SearchColumnHeadings(userMode));
    progress->setValue(0);
    // With an empty cache, hits are shown from OnBuildFinished once the build is done, not here.
    if (document.SearchCache().isEmpty()) {
        StartBuild();
        return;
    }
    ShowHits();
}

void CDlgSuchen::ShowSelectedFile() {
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    // Exactly one selected row is required; none or several only bring up the message.
    if (selected.size() != 1) {
        ShowMessage(base::IDS_SELECT_ONE_ENTRY);
        return;
    }
    // If HitAt finds no hit for the row, nothing is opened, but focus still returns to the list.
    if (const search::SearchHit* hit = list->HitAt(selected.first().row())) {
        OpenWithShell(hit->file);
    }
    list->setFocus();
}

void CDlgSuchen::Refresh() {
    // The list keeps its hits; the next Search starts a build when the cache reads empty.
    document.ClearSearchCache();
}

void CDlgSuchen::CancelBuild() {
    EndBuild();
    progress->setValue(0);
}

bool CDlgSuchen::Building() const {
    return !build.isNull();
}

void CDlgSuchen::reject() {
    // The build is ended before the dialog finishes; the finished signal then deletes the dialog.
    EndBuild();
    CBasisDialog::reject();
}

void CDlgSuchen::resizeEvent(QResizeEvent* event) {
    CBasisDialog::resizeEvent(event);
    LayOutControls();
}

// The window goes on answering while the worker reads; its progress counts the page items.
void CDlgSuchen::StartBuild() {
    // Created with the dialog as parent, so it is also destroyed along with the dialog.
    build = new search::SearchCacheBuild(this);
    // A range of 0 to 0 would turn the bar into a busy indicator; with one item or none, 0 to
    // 1 shows the same empty bar.
    connect(build, &search::SearchCacheBuild::ItemsCounted, progress, [this](qsizetype count) {
        // Ten items give a range of 0 to 9, so item index 9 fills the bar. One item or none gives
        // a range of 0 to 1.
        progress->setRange(0, static_cast<int>(qMax<qsizetype>(count - 1, 1)));
    });
    connect(build, &search::SearchCacheBuild::ItemRead, progress,
            [this](qsizetype index) { progress->setValue(static_cast<int>(index)); });
    connect(build, &search::SearchCacheBuild::Finished, this, &CDlgSuchen::OnBuildFinished);
    // If the start fails, the build is dropped without a wait cursor and no hits are shown.
    if (!build->Start(document.MakeSearchSources())) {
        EndBuild();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The flag pairs this one override with exactly one restore in EndBuild, however often
    // EndBuild runs.
    waitCursor = true;
}

void CDlgSuchen::OnBuildFinished() {
    // The cache must be taken before EndBuild deletes the build object.
    document.SearchCache() = build->TakeCache();
    EndBuild();
    ShowHits();
}

void CDlgSuchen::ShowHits() {
    for (const search::SearchHit& hit : search::FindHits(document.SearchCache(), term)) {
        list->AddHit(hit, userMode);
    }
    progress->setValue(0);
    QHeaderView* header = list->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        // Columns wider than 500 pixels are cut down to 500; narrower ones keep their width.
        header->resizeSection(column, qMin(header->sectionSize(column), kMaxColumnWidth));
    }
    // With hits present, they are sorted by area and the first row is selected with focus, so
    // Enter or a double click can go on from there.
    if (list->RowCount() > 0) {
        list->sortByColumn(search::ColumnArea, Qt::AscendingOrder);
        list->setFocus();
        list->selectRow(0);
    }
}

// A page hit is shown as the viewer shows pages; every other hit is opened as "Anzeigen"
// opens it, also in user mode, where this is the users' way to a hit.
void CDlgSuchen::OnDoubleClicked(int row) {
    const search::SearchHit* hit = list->HitAt(row);
    if (!hit) {
        return;
    }
    if (hit->kind == search::KindPageFile) {
        pages.ShowPageHit(*hit, term);
    } else {
        OpenWithShell(hit->file);
    }
}

void CDlgSuchen::OpenWithShell(const QString& file) {
    // Opens the file through the shell with empty extra arguments.
    links::LaunchViaShell(file, {}, {}, 0);
}

// Stops the reading before its next file and drops what it read.
void CDlgSuchen::EndBuild() {
    // Deleting a null pointer does nothing, so EndBuild can run when no build exists, for example
    // in the destructor after reject.
    delete build.data();
    if (waitCursor) {
        QApplication::restoreOverrideCursor();
        waitCursor = false;
    }
}

void CDlgSuchen::LayOutControls() {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Centres the label on the field. A 22-pixel field and a 16-pixel label put the label at y 13.
    termLabel->move(area.left(), kTermTop + (termEdit->height() - termLabel->height()) / 2);
    termEdit->move(area.left() + kTermEditLeft, kTermTop);
    list->setGeometry(area.left(), kListTop, area.width(),
                      qMax(0, area.bottom() + 1 - kListAboveBottom - kListTop));
    // For a height of 300, area.bottom() + 1 is 295: the row starts at 274, the progress bar at
    // 277, and the list is 295 - 25 - 40 = 230 high.
    const int rowTop = area.bottom() + 1 - kRowAboveBottom;
    searchButton->move(area.left() + kSearchLeft, rowTop);
    progress->move(area.left() + kProgressLeft, rowTop + kProgressBelowRow);
    showButton->move(area.left() + kShowLeft, rowTop);
    refreshButton->move(area.left() + kRefreshLeft, rowTop);
    cancelButton->move(area.left() + kCancelLeft, rowTop);
}

} // namespace morvek::ui
