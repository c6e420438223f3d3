/*
 * Checks the message box that MessageBoxSink shows: its title, text, icon and modality, read off
 * the box while it is open. A zero-delay timer does the reading, because ShowMessage returns only
 * once the box is closed.
 */
#include "support/printers.h"
#include "ui/frame/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(MessageBoxSinkTest, ShowsAModalExclamationBoxWithTheProgramsTitle) {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    // The timer fires inside the box's own modal event loop, so the active modal widget is the
    // box; accept() closes it and lets ShowMessage return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        box->accept();
    });
    MessageBoxSink().ShowMessage(u"Datei nicht gefunden"_s);
    EXPECT_EQ(title, u"Morvek"_s);
    EXPECT_EQ(text, u"Datei nicht gefunden"_s);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(modal);
}

} // namespace
} // namespace morvek::ui
