/*
 * Shows each message in a warning box titled with the program's name, blocking the whole
 * application until OK is pressed.
 */
#include "ui/frame/message_box_sink.h"

#include "base/string_table.h"

#include <QApplication>
#include <QMessageBox>

namespace morvek::ui {

void MessageBoxSink::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, base::LoadString(base::IDS_APP_TITLE), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace morvek::ui
