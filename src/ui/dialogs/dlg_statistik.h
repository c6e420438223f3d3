#pragma once

#include "statistics/aufruf_statistik.h"
#include "ui/controls/basis_dialog.h"

class QPushButton;
class QTableView;

namespace morvek::ui {

class FileBrowseEdit;
class StatisticsModel;

// "Statistik": shows a statistics file as a sortable table and saves the table as CSV.
class CDlgStatistik final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgStatistik)

public:
    // `statisticsFile` fills the file field: the path the frame's recorder writes to.
    CDlgStatistik(const QString& statisticsFile, QWidget* parent);
    ~CDlgStatistik() override;

    // "Anzeigen", also Enter: reads the file named in the file field into the table.
    void Show();
    // "Speichern": saves the table as shown into the file named in the save field.
    void Save();
    // A click on a heading: sorts by the column in its direction, then reverses that.
    void SortByColumn(int column);

    QTableView& List() const { return *list; }
    const StatisticsModel& Rows() const { return *model; }

    // The dialog's OK action does nothing; Enter reaches "Anzeigen" as the default button.
    void accept() override {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpList();

    statistics::CAufrufStatistik reader;
    FileBrowseEdit* fileEdit;
    FileBrowseEdit* saveEdit;
    QPushButton* showButton;
    QPushButton* saveButton;
    StatisticsModel* model;
    QTableView* list;
};

} // namespace morvek::ui
