/*
 * Adds a browse button inside the line edit that opens a file dialog set up for opening or for
 * saving; the chosen path replaces the text, written with native separators.
 */
#include "ui/controls/file_browse_edit.h"

#include "platform/path_mapping.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

namespace morvek::ui {

FileBrowseEdit::FileBrowseEdit(Purpose use, const QString& fileFilter, const QString& suffix,
                               QWidget* parent)
    : QLineEdit(parent), purpose(use), filter(fileFilter), defaultSuffix(suffix) {
    QAction* browse =
        addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    browse->setToolTip(QStringLiteral("Durchsuchen"));
    connect(browse, &QAction::triggered, this, &FileBrowseEdit::Browse);
}

FileBrowseEdit::~FileBrowseEdit() = default;

void FileBrowseEdit::Browse() {
    QFileDialog dialog(this);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (purpose == Purpose::Save) {
        // The field's tooltip tells that an existing file is replaced without asking.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // Opening accepts only a file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The typed text is mapped to a host path before the dialog's folder and file name are taken
    // from it; an empty field leaves the dialog on its default folder.
    const QFileInfo current(platform::HostPath(text()));
    if (!text().isEmpty()) {
        dialog.setDirectory(current.absolutePath());
        dialog.selectFile(current.fileName());
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // Only the first selected file is used, so a cancelled dialog or an empty selection leaves
        // the text unchanged.
        setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    }
}

} // namespace morvek::ui
