/*
 * Tests CDlgDebug, the window over the process log kept by base. The dialog shows the lines logged
 * before it opened and appends only new lines while open. Clearing empties both view and log, and
 * user mode shows nothing. Edit 1009 applies font sizes from 11 to 29 and stores them under
 * DlgDebug/FontSize. Every close destroys the window. The explorer button passes the trimmed
 * selection to the file manager. The log follows the background colour, and the margins hold on
 * resize. The fixture resets listener, log and user mode around each test.
 */
#include "base/log.h"
#include "support/fake_host.h"
#include "support/printers.h"
#include "ui/dialogs/dlg_debug.h"
#include "ui/looks/application_look.h"
#include "ui/support/find_control.h"
#include "ui/support/wait_until.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::StringLiterals;

class DlgDebugTest : public testing::Test {
protected:
    DlgDebugTest() { ResetLog(); }
    ~DlgDebugTest() override {
        // The QPointer is null once the dialog has destroyed itself, so this delete then does
        // nothing.
        delete dialog;
        ResetLog();
    }

    static void ResetLog() {
        base::SetLogListener(nullptr);
        base::ClearLog();
        base::SetLogUserMode(false);
    }

    CDlgDebug& Open() {
        // The dialog is held in a QPointer, so its own destruction can be observed.
        dialog = new CDlgDebug(nullptr);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return *dialog;
    }

    template <typename Control>
    Control* Find(int id) const {
        return test::FindControl<Control>(*dialog, id);
    }
    QPlainTextEdit* LogEdit() const { return Find<QPlainTextEdit>(1006); }
    QString Shown() const { return LogEdit()->toPlainText(); }
    void Click(int button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    bool ScrolledToEnd() const {
        const QScrollBar* scrollBar = LogEdit()->verticalScrollBar();
        // maximum must be above 0, so a log that fits without scrolling does not count.
        return scrollBar->maximum() > 0 && scrollBar->value() == scrollBar->maximum();
    }

    void TypeFontSize(const QString& text) const {
        QLineEdit* edit = Find<QLineEdit>(1009);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    int FontSize() const { return LogEdit()->font().pixelSize(); }
    QVariant StoredFontSize() const { return host.settings.values.value(u"DlgDebug/FontSize"_s); }

    bool Destroyed() const {
        // Waits up to 2000 ms for the QPointer to become null.
        return test::WaitUntil([this] { return dialog.isNull(); }, 2000);
    }

    test::FakeHost host;
    QPointer<CDlgDebug> dialog;
};

TEST_F(DlgDebugTest, ShowsTheEarlierLinesInOrderAtTheEnd) {
    QString expected;
    for (int i = 1; i <= 100; ++i) {
        base::AppendLog(u"Zeile %1"_s.arg(i));
        expected += u"Zeile %1\n"_s.arg(i);
    }
    base::AppendLog(u"TempVerz:  /tmp/MorvekX/\r\n"_s);
    // The entry's own CR LF becomes a line break, and the line end added for each entry makes one
    // more, giving an empty line.
    expected += u"TempVerz:  /tmp/MorvekX/\n\n"_s;

    Open();
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(ScrolledToEnd());
    EXPECT_TRUE(LogEdit()->isReadOnly());
}

TEST_F(DlgDebugTest, AppendsOnlyTheNewLinesAndStaysAtTheEnd) {
    for (int i = 1; i <= 100; ++i) {
        base::AppendLog(u"Zeile %1"_s.arg(i));
    }
    Open();
    // The first line is selected, to check that appending leaves the user's selection alone.
    QTextCursor firstLine(LogEdit()->document());
    firstLine.select(QTextCursor::LineUnderCursor);
    LogEdit()->setTextCursor(firstLine);
    const qsizetype end = Shown().size();
    QSignalSpy changes(LogEdit()->document(), &QTextDocument::contentsChange);

    // One entry holding CR LF arrives as two lines within a single change.
    base::AppendLog(u"Programm=a.exe\r\nParameter=-x"_s);

    ASSERT_EQ(changes.size(), 1);
    // The change starts at the old end and removes 0 characters.
    EXPECT_EQ(changes[0][0].toInt(), end);
    EXPECT_EQ(changes[0][1].toInt(), 0) << "nothing before the end is replaced";
    EXPECT_TRUE(Shown().endsWith(u"Zeile 100\nProgramm=a.exe\nParameter=-x\n"_s));
    EXPECT_TRUE(ScrolledToEnd());
    EXPECT_EQ(LogEdit()->textCursor().selectedText(), u"Zeile 1"_s);
}

TEST_F(DlgDebugTest, ClearingLeavesOnlyTheLinesThatFollow) {
    base::AppendLog(u"Startdatei: P:\\start.xml"_s);
    Open();
    base::AppendLog(u"Navigation: about:blank"_s);
    // Button 1007 clears the base log itself, not only the view.
    Click(1007);
    EXPECT_EQ(Shown(), QString());
    EXPECT_EQ(base::logText(), QString());

    base::AppendLog(u"Globale Datei: P:\\global.xml"_s);
    EXPECT_EQ(Shown(), u"Globale Datei: P:\\global.xml\n"_s);
}

TEST_F(DlgDebugTest, ShowsNothingInUserMode) {
    base::SetLogUserMode(true);
    base::AppendLog(u"Startdatei: P:\\start.xml"_s);
    Open();
    base::AppendLog(u"Navigation: about:blank"_s);
    EXPECT_EQ(Shown(), QString());
}

TEST_F(DlgDebugTest, AppliesFontSizesFrom11To29AndReopensWithTheOneInEffect) {
    const struct {
        QString typed;
        int inEffect;
    } cases[] = {{u"10"_s, 11}, {u"30"_s, 11}, {u"29"_s, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        host.settings.values.clear();
        Open();
        EXPECT_EQ(FontSize(), 11);
        TypeFontSize(c.typed);
        EXPECT_EQ(FontSize(), c.inEffect);
        Click(2);
        ASSERT_TRUE(Destroyed());
        EXPECT_EQ(StoredFontSize(), c.inEffect);

        Open();
        EXPECT_EQ(FontSize(), c.inEffect);
        EXPECT_EQ(Find<QLineEdit>(1009)->text(), QString::number(c.inEffect));
        // The reopened dialog is deleted here, so the next round's Open starts fresh.
        delete dialog;
    }
}

TEST_F(DlgDebugTest, EveryWayOfClosingStoresTheSizeAndDestroysTheWindow) {
    const struct {
        const char* way;
        std::function<void()> close;
    } cases[] = {
        {"button", [this] { Click(2); }},
        {"Escape", [this] { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close box", [this] { dialog->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        host.settings.values.clear();
        base::AppendLog(u"Startdatei: P:\\start.xml"_s);
        Open();
        TypeFontSize(u"17"_s);
        c.close();
        ASSERT_TRUE(Destroyed());
        EXPECT_EQ(StoredFontSize(), 17);
        base::AppendLog(u"Navigation: about:blank"_s);
        // After the dialog is gone, logging still works, and each entry ends in CR LF.
        EXPECT_TRUE(base::logText().endsWith(u"Navigation: about:blank\r\n"_s));
    }
}

TEST_F(DlgDebugTest, ExplorerShowsTheTrimmedSelection) {
    base::AppendLog(u"  /srv/portal/Seiten/a.xml  "_s);
    base::AppendLog(u"weiter"_s);
    Open();
    QTextDocument* document = LogEdit()->document();

    QTextCursor acrossLineEnd(document);
    // The selection runs from the document's start to the start of block 1, so it includes the
    // line break; only the trimmed path is passed on.
    acrossLineEnd.setPosition(document->findBlockByNumber(1).position(), QTextCursor::KeepAnchor);
    LogEdit()->setTextCursor(acrossLineEnd);
    Click(1008);
    // An empty selection passes an empty text.
    LogEdit()->setTextCursor(QTextCursor(document));
    Click(1008);

    EXPECT_EQ(host.programs.ShownInFileManager(),
              (QStringList{u"/srv/portal/Seiten/a.xml"_s, QString()}));
}

TEST_F(DlgDebugTest, LogStandsOnTheDialogsColourAndFollowsIt) {
    Open();
    QWidget* viewport = LogEdit()->viewport();
    const auto seen = [viewport] {
        return viewport->grab().toImage().pixelColor(viewport->width() - 3, viewport->height() - 3);
    };
    EXPECT_EQ(seen(), ColourFromRef(StyleBackgroundColour()));
    // The test expects the reference 0x000000FF to show as pure red.
    dialog->SetBackgroundColour(0x000000FF, true);
    EXPECT_EQ(seen(), QColor(255, 0, 0));
}

TEST_F(DlgDebugTest, KeepsTheBottomRowAboveTheBottomEdge) {
    Open();
    for (const QSize size : {QSize(700, 500), QSize(520, 300)}) {
        dialog->resize(size);
        // The log keeps a 5-pixel margin on every side and leaves 30 pixels below it for the
        // button row.
        EXPECT_EQ(LogEdit()->geometry(), QRect(5, 5, size.width() - 10, size.height() - 35));
        const int bottom = size.height() - 5;
        for (const int button : {2, 1007, 1008}) {
            // Buttons sit 21 pixels above the bottom row's line, and label 1010 sits 3 pixels
            // lower.
            EXPECT_EQ(Find<QPushButton>(button)->y(), bottom - 21) << button;
        }
        EXPECT_EQ(Find<QLineEdit>(1009)->y(), bottom - 21);
        EXPECT_EQ(Find<QLabel>(1010)->y(), bottom - 18);
    }
}

} // namespace
} // namespace morvek::ui
