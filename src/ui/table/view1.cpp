/*
 * Shows one database page. OnUpdate lets any running job go, resets the view and starts a QueryJob
 * for the page's reference. The job's signals bring columns and rows into the model on the
 * user-interface thread. At the job's end the view shows an error, or asks for a login and starts
 * again, or finishes with the row count in the title pane. ReleaseJob disconnects and cancels a
 * job and clears the job pointer, and the filling counter tells a login dialog that returns late
 * whether a newer page has started meanwhile.
 */
#include "ui/table/view1.h"

#include "app/morvek_doc.h"
#include "base/string_table.h"
#include "base/template_text.h"
#include "base/trim.h"
#include "database/connection_login.h"
#include "database/database_reference.h"
#include "pagegen/style_colour.h"
#include "platform/host.h"
#include "platform/program_settings.h"
#include "ui/browser/view_frame.h"
#include "ui/controls/list_csv_export.h"
#include "ui/controls/report_list.h"
#include "ui/looks/colour_ref.h"
#include "ui/table/connection_dialog.h"
#include "ui/table/database_table_model.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>

namespace morvek::ui {
namespace {

namespace settings = platform::settings;

constexpr int kMargin = 8;
constexpr int kTitleHeight = 32;
// The list's top lies 38 pixels below the area's top, 6 pixels under the 32-pixel title.
constexpr int kListBelowTitle = 38;
constexpr int kColumnWidth = 120;
// Milliseconds between row-count updates in the title pane while rows arrive.
constexpr qint64 kProgressInterval = 1000;
// A query still reading when the window goes is given this long to leave the driver.
constexpr std::chrono::milliseconds kWorkerGrace(2000);

// The fonts of one text size, as pixel heights.
struct FontStep {
    int list;
    QFont::Weight listWeight;
    int title;
};

// Indexed by the text zoom setting, smallest first; only the largest step makes the list bold.
constexpr std::array<FontStep, 5> kFontSteps{{
    {9, QFont::Normal, 15},
    {10, QFont::Normal, 17},
    {11, QFont::Normal, 19},
    {13, QFont::Normal, 21},
    {15, QFont::Bold, 23},
}};

// The step of 11 and 19 pixels, used when the stored setting lies outside 0 to 4.
constexpr size_t kDefaultFontStep = 2;

FontStep CurrentFontStep() {
    const int step = settings::Read(settings::kTextZoom);
    return step >= 0 && step < static_cast<int>(kFontSteps.size())
               ? kFontSteps[static_cast<size_t>(step)]
               : kFontSteps[kDefaultFontStep];
}

QString RowCountText(int id, int rows) {
    return base::FillTemplate(base::LoadString(id), {rows});
}

} // namespace

CView1::CView1(ViewFrame& viewFrame, const pagegen::StyleColourProvider& colourProvider,
               QWidget* parent)
    : QWidget(parent), frame(viewFrame), colours(colourProvider), title(new QLabel(this)),
      list(new QTableView(this)), model(new DatabaseTableModel(this)),
      cancelAction(new QAction(this)) {
    hide();
    // The title shows only once a page gives one.
    title->hide();
    SetUpList();
    // Escape reaches the query wherever the focus is in the window, but only while one runs.
    cancelAction->setShortcut(Qt::Key_Escape);
    cancelAction->setShortcutContext(Qt::WindowShortcut);
    cancelAction->setEnabled(false);
    connect(cancelAction, &QAction::triggered, this, &CView1::CancelQuery);
    addAction(cancelAction);
    // Every column's first sort is ascending.
    sortDirections.fill(1);
    ApplyFonts();
    RefreshBackground();
}

// The worker is given up to two seconds to leave the driver; if it takes longer, destruction goes
// on anyway, and the job, as a child, goes with the view.
CView1::~CView1() {
    if (job) {
        job->Cancel();
        job->WaitForWorker(kWorkerGrace);
    }
}

void CView1::SetDocument(app::CMorvekDoc* doc) {
    document = doc;
}

void CView1::SetUpList() {
    list->setModel(model);
    SetUpReportList(*list);
    list->setShowGrid(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, &CView1::SortByColumn);
    // Sorting emits layoutChanged rather than these signals, which fits, as the row count stays
    // the same.
    connect(model, &QAbstractItemModel::rowsInserted, this, &CView1::rowCountChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &CView1::rowCountChanged);
}

void CView1::OnUpdate() {
    // The previous job is let go first, even when another view takes the page, so its rows cannot
    // reach the model.
    ReleaseJob();
    // When the frame returns true, the update ends here and the view keeps its contents.
    if (!document || frame.SelectViewForTarget(document->CurrentPageFile())) {
        return;
    }
    // Incremented before anything else, so a login dialog still open from the previous filling
    // sees a different number.
    ++filling;
    Clear();
    const QString pageFile = document->CurrentPageFile();
    // An empty page file leaves the view cleared and runs no query.
    if (pageFile.isEmpty()) {
        LayOutControls();
        return;
    }
    RefreshBackground();
    const database::DatabaseReference reference = database::SplitDatabaseReference(pageFile);
    title->setText(reference.title);
    title->setVisible(!reference.title.isEmpty());
    frame.SetWindowCaption(base::LoadString(base::IDS_DATABASE));
    LayOutControls();
    // The query is kept for a retry after a login; RunQuery keeps the connection.
    query = reference.query;
    RunQuery(reference.connection);
}

void CView1::Clear() {
    title->clear();
    title->hide();
    ApplyFonts();
    model->Clear();
    sortDirections.fill(1);
    frame.SetWindowCaption({});
    frame.SetTitlePane({});
    // Clear uses the document without a check, so it is reached only after OnUpdate has checked
    // it.
    document->NoteShownXmlPage(base::LoadString(base::IDS_DATABASE));
    frame.FillXmlMenu();
}

void CView1::RunQuery(const QString& attributes) {
    connection = attributes;
    progressTimer.start();
    setCursor(Qt::WaitCursor);
    // Parented to the view, so the view deletes it at the latest when it goes.
    auto* running = new QueryJob(this);
    connect(running, &QueryJob::columnsKnown, this,
            [this](const QStringList& names) { columnNames = names; });
    connect(running, &QueryJob::rowsFetched, this, &CView1::OnRowsFetched);
    connect(running, &QueryJob::finished, this, &CView1::OnQueryEnded);
    // job is set before Start so that ReleaseJob can clean up if Start fails.
    job = running;
    cancelAction->setEnabled(true);
    // A job that fails to start sends no signals, so the view ends the query itself.
    if (!running->Start(database::ConnectionString(attributes), query)) {
        ReleaseJob();
        EndQuery();
    }
}

// A job that is let go signals nothing more; it goes once its signal has returned.
void CView1::ReleaseJob() {
    if (!job) {
        return;
    }
    // This removes every connection from the job to this view, so a delivery already queued
    // reaches no slot here.
    job->disconnect(this);
    job->Cancel();
    job->deleteLater();
    job = nullptr;
    cancelAction->setEnabled(false);
    unsetCursor();
}

void CView1::CancelQuery() {
    if (job) {
        job->Cancel();
    }
}

bool CView1::QueryRunning() const {
    return job && job->IsRunning();
}

// The columns come with the first row, so that an empty result shows none.
void CView1::OnRowsFetched(const std::vector<database::DatabaseRow>& rows) {
    // A result without rows never sets columns, so its table stays empty.
    if (model->columnCount() == 0) {
        model->SetColumns(columnNames);
    }
    model->AppendRows(rows);
    if (progressTimer.elapsed() > kProgressInterval) {
        frame.SetTitlePane(RowCountText(base::IDS_ROWS_READ_SO_FAR, model->rowCount()));
        progressTimer.start();
    }
}

void CView1::OnQueryEnded(QueryEnd end) {
    // The error is copied before ReleaseJob clears job.
    const database::DatabaseError error = job ? job->Error() : database::DatabaseError();
    ReleaseJob();
    // Every row has arrived, so the room the model left unused while growing is given back.
    model->Squeeze();
    // Missing login details open the dialog instead of a message.
    if (end == QueryEnd::ConnectFailed && database::MissesConnectionDetails(error)) {
        AskForLogin(error);
        return;
    }
    // A cancelled or complete query, or a failure with an empty error, shows no message.
    if ((end == QueryEnd::ConnectFailed || end == QueryEnd::Failed) && !error.IsEmpty()) {
        platform::CurrentHost().messages->ShowMessage(error.Text());
    }
    EndQuery();
}

// Where the driver manager cannot ask for what the connection lacks, the view asks itself
// and tries again; cancelling ends the query as a cancelled connection dialog does.
void CView1::AskForLogin(const database::DatabaseError& error) {
    const quint64 asked = filling;
    ConnectionDialog dialog(database::LoginOf(connection), error.Text(), window());
    // exec runs a nested event loop, during which a new page may start another filling.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // If the counter has moved, the answer is dropped and the newer page's query stands.
    if (asked != filling) {
        return;
    }
    if (accepted) {
        // The retry merges the login into the stored connection and ends through OnQueryEnded like
        // the first try.
        RunQuery(database::WithLogin(connection, dialog.Login()));
    } else {
        EndQuery();
    }
}

void CView1::EndQuery() {
    frame.SetTitlePane(RowCountText(base::IDS_TABLE_ROW_COUNT, model->rowCount()));
    emit queryFinished();
}

void CView1::ApplyFonts() {
    const FontStep step = CurrentFontStep();
    QFont listFont = font();
    listFont.setPixelSize(step.list);
    listFont.setWeight(step.listWeight);
    list->setFont(listFont);
    // Rows are 6 pixels taller than the list font's line height.
    list->verticalHeader()->setDefaultSectionSize(QFontMetrics(listFont).height() + 6);
    QFont titleFont = font();
    titleFont.setPixelSize(step.title);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
}

void CView1::RefreshBackground() {
    const bool pagesTakeLookColour = settings::Read(settings::kPagesTakeLookColour) == 1;
    // An invalid QColor makes paintEvent fill nothing.
    background = pagesTakeLookColour ? ColourFromRef(colours.StyleBackgroundColour()) : QColor();
    repaint();
}

bool CView1::CanSave() const {
    return model->rowCount() > 0;
}

// The dialog opens over the window without an event loop of its own; the file is written
// once one is chosen. It asks before it replaces a file.
void CView1::SaveAs() {
    if (!CanSave()) {
        return;
    }
    auto* dialog = new QFileDialog(this, QStringLiteral("Speichern unter"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("CSV Dateien (*.csv)"), QStringLiteral("Alle Dateien (*.*)")});
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // Only a chosen file triggers the export; cancelling the dialog writes nothing.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { ExportListToCsv(*list, path); });
    dialog->open();
}

void CView1::SortByColumn(int column) {
    // Columns from 500 on have no stored direction and are not sorted.
    if (column < 0 || column >= kSortColumns) {
        return;
    }
    int& direction = sortDirections[static_cast<size_t>(column)];
    // The sort runs on this thread, so the wait cursor covers the whole application until it
    // returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model->SortRows(column, direction);
    QApplication::restoreOverrideCursor();
    // The first click sorts ascending, the second descending, and so on.
    direction = -direction;
}

void CView1::LayOutControls() {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // A title of only whitespace counts as none, so the list takes the whole area.
    if (base::TrimmedView(title->text()).isEmpty()) {
        list->setGeometry(area);
        return;
    }
    title->setGeometry(area.x(), area.y(), area.width(), kTitleHeight);
    list->setGeometry(area.adjusted(0, kListBelowTitle, 0, 0));
}

void CView1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutControls();
}

void CView1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (background.isValid()) {
        // The fill follows the base widget's painting; child widgets draw over it.
        QPainter(this).fillRect(rect(), background);
    }
}

} // namespace morvek::ui
