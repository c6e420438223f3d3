#pragma once

#include "database/database_error.h"
#include "database/database_row.h"
#include "ui/table/query_job.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QTableView;

namespace morvek::app {
class CMorvekDoc;
}

namespace morvek::pagegen {
class StyleColourProvider;
}

namespace morvek::ui {

class DatabaseTableModel;
class ViewFrame;

// The second view of the main window: the result of a database query of a "View1" page
// reference as a sortable table below an optional title. The query runs on a worker thread,
// so that the window answers while a large result comes in; Escape cancels it.
class CView1 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CView1)

public:
    static constexpr int kSortColumns = 500;

    // Created hidden; the frame shows it for database references.
    CView1(ViewFrame& frame, const pagegen::StyleColourProvider& colours, QWidget* parent);
    ~CView1() override;

    void SetDocument(app::CMorvekDoc* document);
    // The document announced its current page file: stops a running query and, when the file
    // is a database reference and this view is active afterwards, runs its query.
    void OnUpdate();
    // Ends a running query soon, keeping the rows read so far.
    void CancelQuery();
    bool QueryRunning() const;
    // The list and title fonts of the text size "Frame"/"ZoomHtml".
    void ApplyFonts();
    // Takes the look's colour as the background, when pages take it.
    void RefreshBackground();
    // "Speichern unter": only with rows.
    bool CanSave() const;
    void SaveAs();
    // A click on a heading: sorts by the column in its direction, then reverses that.
    void SortByColumn(int column);

    QTableView& List() const { return *list; }
    QLabel& Title() const { return *title; }
    const DatabaseTableModel& Rows() const { return *model; }

signals:
    // A query ended, however; its messages have been shown.
    void queryFinished();
    // Rows came or went, which decides whether the table can be saved.
    void rowCountChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetUpList();
    void Clear();
    void RunQuery(const QString& connection);
    void ReleaseJob();
    void OnRowsFetched(const std::vector<database::DatabaseRow>& rows);
    void OnQueryEnded(QueryEnd end);
    void AskForLogin(const database::DatabaseError& error);
    void EndQuery();
    void LayOutControls();

    ViewFrame& frame;
    const pagegen::StyleColourProvider& colours;
    app::CMorvekDoc* document = nullptr;
    QLabel* title;
    QTableView* list;
    DatabaseTableModel* model;
    QAction* cancelAction;
    std::array<int, kSortColumns> sortDirections{};
    QColor background;
    QPointer<QueryJob> job;
    // What the running query was started with, for a second try with a login.
    QString connection;
    QString query;
    QStringList columnNames;
    // Counts the fillings, so that a dialog that returns late sees whether it still counts.
    quint64 filling = 0;
    QElapsedTimer progressTimer;
};

} // namespace morvek::ui
