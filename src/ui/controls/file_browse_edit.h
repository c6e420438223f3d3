#pragma once

#include <QLineEdit>

namespace morvek::ui {

// An edit field for a file name with a browse button at its right end that lets the user pick
// the file in the platform's file dialog.
class FileBrowseEdit final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileBrowseEdit)

public:
    enum class Purpose { Open, Save };

    // `filter` in the file dialog's form ("CSV Dateien (*.csv);;Alle Dateien (*.*)");
    // `defaultSuffix` without its dot.
    FileBrowseEdit(Purpose purpose, const QString& filter, const QString& defaultSuffix,
                   QWidget* parent = nullptr);
    ~FileBrowseEdit() override;

    // Opens the file dialog on the field's file; a chosen file replaces the field's text.
    void Browse();

private:
    Purpose purpose;
    QString filter;
    QString defaultSuffix;
};

} // namespace morvek::ui
