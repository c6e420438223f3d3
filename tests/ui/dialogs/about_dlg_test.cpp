/*
 * Checks the program's version text and the about dialog. The version must be four comma-separated
 * numbers whose dotted form starts with the project version. The dialog must be modal and show the
 * version in label 1001. It must show the start context in read-only fields 1005 to 1009, mark
 * user mode after the user name, leave those fields empty for a default context, and close
 * accepted on OK.
 */
#include "app/program_version.h"
#include "config/start_context.h"
#include "support/printers.h"
#include "ui/dialogs/about_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::StringLiterals;

// Failures are recorded without aborting, so the remaining fields are still checked; a missing
// edit yields an empty text.
QString Field(const CAboutDlg& dialog, int id) {
    const auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
    EXPECT_NE(edit, nullptr) << id;
    EXPECT_TRUE(edit && edit->isReadOnly()) << id;
    return edit ? edit->text() : QString();
}

TEST(ProgramVersionText, IsTheProjectVersionInFourNumbers) {
    const QString text = app::ProgramVersionText();
    EXPECT_TRUE(QRegularExpression(u"^\\d+,\\d+,\\d+,\\d+$"_s).match(text).hasMatch())
        << text.toStdString();
    QString dotted = text;
    EXPECT_TRUE(dotted.replace(u',', u'.').startsWith(QStringLiteral(MORVEK_PROJECT_VERSION)))
        << text.toStdString();
}

TEST(CAboutDlg, ShowsTheVersionAndTheStartContext) {
    config::CStartContext context;
    context.serverName = u"FILESRV"_s;
    context.userName = u"MEIER"_s;
    context.startDrive = u"\\\\FILESRV\\PORTAL"_s;
    context.driveTypeName = u"REMOVABLE"_s;
    context.driveMapping = u"\\\\filesrv\\portal"_s;

    const CAboutDlg dialog(context, nullptr);
    EXPECT_EQ(dialog.windowTitle(), u"Info über Morvek"_s);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.findChild<QLabel*>(u"1001"_s)->text(), app::ProgramVersionText());
    const QStringList shown{Field(dialog, 1005), Field(dialog, 1006), Field(dialog, 1007),
                            Field(dialog, 1008), Field(dialog, 1009)};
    // The order of the fields is server, user, start drive, drive type and drive mapping.
    EXPECT_EQ(shown, (QStringList{u"FILESRV"_s, u"MEIER"_s, u"\\\\FILESRV\\PORTAL"_s,
                                  u"REMOVABLE"_s, u"\\\\filesrv\\portal"_s}));
}

TEST(CAboutDlg, MarksTheUserModeBehindTheUser) {
    config::CStartContext context;
    context.userName = u"MEIER"_s;
    context.userMode = true;
    // User mode appends three spaces and "(Benutzer)" to the user name.
    EXPECT_EQ(Field(CAboutDlg(context, nullptr), 1006), u"MEIER   (Benutzer)"_s);
}

TEST(CAboutDlg, ShowsEmptyFieldsBeforeAnyStartFile) {
    const CAboutDlg dialog(config::CStartContext{}, nullptr);
    for (int id = 1005; id <= 1009; ++id) {
        EXPECT_EQ(Field(dialog, id), QString()) << id;
    }
}

TEST(CAboutDlg, OkCloses) {
    CAboutDlg dialog(config::CStartContext{}, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The button named "1" is OK.
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"1"_s), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace morvek::ui
