/*
 * Builds the "Statistik" dialog. One row names a statistics file, read with "Anzeigen"; a second
 * row names a CSV file, written with "Speichern"; a table fills the space below. The reader writes
 * into the same model the table shows. Sorting goes through the model too, using a direction the
 * reader hands out per column. "Speichern" is enabled only after a read that yielded rows, and
 * every new read attempt disables it first. The two rows use fixed pixel positions; only the table
 * follows the dialog's size.
 */
#include "ui/dialogs/dlg_statistik.h"

#include "platform/path_mapping.h"
#include "ui/controls/file_browse_edit.h"
#include "ui/controls/list_csv_export.h"
#include "ui/controls/report_list.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/statistics_model.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kMargin = 6;
constexpr int kListTop = 68;
constexpr int kLabelWidth = 90;
constexpr int kEditWidth = 430;
constexpr int kButtonWidth = 90;
constexpr int kRowHeight = 23;
constexpr int kFirstRowTop = 8;
constexpr int kSecondRowTop = 36;
// Indexed by column number; the loop in SetUpList reads one entry for every column below
// statistics::ColumnCount.
constexpr int kColumnWidths[] = {120, 120, 200, 150};

// A label, its field and its button on one line, from the top of the dialog.
void PlaceRow(QWidget* label, QWidget* field, QWidget* button, int top) {
    label->setGeometry(kMargin, top, kLabelWidth, kRowHeight);
    field->setGeometry(kMargin + kLabelWidth, top, kEditWidth, kRowHeight);
    // The field ends at 6 + 90 + 430 = 526 and the button starts at 6·3 + 90 + 430 = 538, leaving
    // a 12-pixel gap.
    button->setGeometry(kMargin * 3 + kLabelWidth + kEditWidth, top, kButtonWidth, kRowHeight);
}

QPushButton* CreateButton(int id, const QString& text, const QString& tip, QWidget* parent) {
    auto* button = CreateControl<QPushButton>(id, text, parent);
    button->setToolTip(tip);
    return button;
}

FileBrowseEdit* CreateFileEdit(int id, FileBrowseEdit::Purpose purpose, const QString& filter,
                               const QString& suffix, const QString& tip, QWidget* parent) {
    auto* edit = CreateControl<FileBrowseEdit>(id, purpose, filter, suffix, parent);
    edit->setToolTip(tip);
    return edit;
}

bool FileExists(const QString& path) {
    // The path is first mapped to a host path; if the mapping comes back empty, the file counts as
    // missing.
    const QString host = platform::HostPath(path);
    return !host.isEmpty() && QFileInfo::exists(host);
}

} // namespace

CDlgStatistik::CDlgStatistik(const QString& statisticsFile, QWidget* parent)
    : CBasisDialog(parent),
      fileEdit(CreateFileEdit(
          1026, FileBrowseEdit::Purpose::Open,
          QStringLiteral("Binäre Dateien (*.bin);;Alle Dateien (*.*)"), QStringLiteral("bin"),
          QStringLiteral("Verzeichnis und Name der anzuzeigenden Statistikdatei."), this)),
      saveEdit(CreateFileEdit(
          1028, FileBrowseEdit::Purpose::Save,
          QStringLiteral("CSV Dateien (*.csv);;Alle Dateien (*.*)"), QStringLiteral("csv"),
          QStringLiteral("Verzeichnis und Name der CSV-Datei,\nin der der Tabelleninhalt "
                         "geschrieben werden soll.\nEine bereits vorhandene Datei wird ohne "
                         "Nachfrage überschrieben."),
          this)),
      showButton(CreateButton(
          1027, QStringLiteral("Anzeigen"),
          QStringLiteral("Anzeigen der links stehenden Statistikdatei in einer Tabelle."), this)),
      saveButton(CreateButton(1029, QStringLiteral("Speichern"),
                              QStringLiteral("Speichern des Tabelleninhaltes in eine CSV-Datei. "
                                             "\nDie Spalten werden mit Kommas getrennt."),
                              this)),
      model(new StatisticsModel(this)), list(CreateControl<QTableView>(1003, this)) {
    setWindowTitle(QStringLiteral("Statistik"));
    setObjectName(QStringLiteral("373"));
    setSizeGripEnabled(true);
    PlaceRow(new QLabel(QStringLiteral("Statistikdatei"), this), fileEdit, showButton,
             kFirstRowTop);
    PlaceRow(new QLabel(QStringLiteral("Speicherdatei"), this), saveEdit, saveButton,
             kSecondRowTop);
    // Enter reaches "Anzeigen"; "Speichern" is not auto-default, so Enter does not fall to it even
    // when it has focus.
    showButton->setDefault(true);
    saveButton->setAutoDefault(false);
    // Stays disabled until Show has read at least one row.
    saveButton->setEnabled(false);
    connect(showButton, &QPushButton::clicked, this, &CDlgStatistik::Show);
    connect(saveButton, &QPushButton::clicked, this, &CDlgStatistik::Save);
    SetUpList();
    // From here on the reader fills `model`, which the table already shows.
    reader.SetTable(model);
    fileEdit->setText(statisticsFile);
    resize(DialogUnits(fontMetrics(), 424, 232)
               .expandedTo({kMargin * 4 + kLabelWidth + kEditWidth + kButtonWidth, 0}));
    // Focus goes to "Anzeigen" only when the given file exists, so Enter shows it straight away.
    if (FileExists(statisticsFile)) {
        showButton->setFocus();
    }
}

CDlgStatistik::~CDlgStatistik() = default;

void CDlgStatistik::SetUpList() {
    list->setModel(model);
    SetUpReportList(*list);
    QHeaderView* header = list->horizontalHeader();
    for (int column = 0; column < statistics::ColumnCount; ++column) {
        header->resizeSection(column, kColumnWidths[column]);
    }
    // The widths were chosen for a narrower font than most desktops have; a date is read whole.
    const int dateWidth = list->fontMetrics().horizontalAdvance(u"00.00.0000 00:00:00"_s) + 12;
    header->resizeSection(statistics::ColumnDate,
                          qMax(kColumnWidths[statistics::ColumnDate], dateWidth));
    connect(header, &QHeaderView::sectionClicked, this, &CDlgStatistik::SortByColumn);
}

void CDlgStatistik::Show() {
    // Disabled before the check, so a missing file leaves "Speichern" off while the earlier table
    // stays visible.
    saveButton->setEnabled(false);
    const QString path = fileEdit->text();
    if (!FileExists(path)) {
        return;
    }
    reader.SetStatisticsFile(path);
    reader.ReadStatisticsFile();
    // An empty result keeps "Speichern" off, so no empty CSV file can be written from here.
    saveButton->setEnabled(model->rowCount() > 0);
}

void CDlgStatistik::Save() {
    ExportListToCsv(*list, saveEdit->text());
}

void CDlgStatistik::SortByColumn(int column) {
    // The wait cursor is set before sorting and restored after it; each call sets and restores it
    // once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // TakeSortDirection returns this column's direction and reverses it for the next click on the
    // same heading.
    model->SortRows(column, reader.TakeSortDirection(column));
    QApplication::restoreOverrideCursor();
}

void CDlgStatistik::resizeEvent(QResizeEvent* event) {
    CBasisDialog::resizeEvent(event);
    // The table runs from y 68 down to 6 pixels above the bottom edge; qMax keeps its size from
    // going negative.
    list->setGeometry(kMargin, kListTop, qMax(0, width() - 2 * kMargin),
                      qMax(0, height() - kListTop - kMargin));
}

} // namespace morvek::ui
