#include "ui/dialogs/dlg_debug.h"

#include "base/decimal.h"
#include "platform/host.h"
#include "platform/program_settings.h"
#include "ui/dialogs/dialog_control.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace morvek::ui {
namespace {

using platform::settings::kLogFontSize;

constexpr int kMargin = 5;
constexpr int kBottomRoom = 25;
constexpr int kRowAboveBottom = 21;
constexpr int kLabelAboveBottom = 18;
constexpr int kGap = 6;
constexpr int kRowHeight = 21;
constexpr int kButtonWidth = 90;
constexpr int kFontSizeEditWidth = 40;
constexpr int kMinimumHeight = 120;
constexpr QSize kInitialSize(640, 420);

QPushButton* CreateButton(int id, const QString& text, QWidget* parent) {
    auto* button = CreateControl<QPushButton>(id, text, parent);
    button->resize(qMax(kButtonWidth, button->sizeHint().width()), kRowHeight);
    return button;
}

} // namespace

CDlgDebug::CDlgDebug(QWidget* parent)
    : CBasisDialog(parent), logEdit(CreateControl<QPlainTextEdit>(1006, this)),
      closeButton(CreateButton(2, QStringLiteral("Schließen"), this)),
      clearButton(CreateButton(1007, QStringLiteral("Inhalt löschen"), this)),
      explorerButton(CreateButton(1008, QStringLiteral("Explorer"), this)),
      fontSizeLabel(CreateControl<QLabel>(1010, QStringLiteral("Schriftgröße"), this)),
      fontSizeEdit(CreateControl<QLineEdit>(1009, this)) {
    // Ending the dialog only hides it (QDialog::done does not close it in Qt 6.4), so
    // WA_DeleteOnClose would not destroy it; every way of ending it goes through finished.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Protokollfenster"));

    logEdit->setReadOnly(true);
    // The log only grows; an undo stack would keep a second copy of it.
    logEdit->setUndoRedoEnabled(false);
    // The log stands on the dialog's face colour and so follows every change of it.
    logEdit->viewport()->setBackgroundRole(QPalette::Window);
    fontSizeLabel->adjustSize();
    fontSizeEdit->resize(kFontSizeEditWidth, kRowHeight);

    explorerButton->setToolTip(
        QStringLiteral("Der markierte Anzeigebereich wird im Dateiexplorer angezeigt.\n"
                       "Wenn möglich."));
    clearButton->setToolTip(QStringLiteral("Der gesamte Anzeigebereich wird gelöscht."));
    fontSizeEdit->setToolTip(QStringLiteral("Schriftgröße im Bereich von 11 bis 29 Pixel."));

    connect(closeButton, &QPushButton::clicked, this, &CDlgDebug::reject);
    connect(clearButton, &QPushButton::clicked, this, &base::ClearLog);
    connect(explorerButton, &QPushButton::clicked, this, &CDlgDebug::ShowSelectionInFileManager);
    connect(fontSizeEdit, &QLineEdit::textChanged, this, &CDlgDebug::ApplyFontSize);

    // From here on the size is held in pixels, which is what the setting stores.
    QFont font = logEdit->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    logEdit->setFont(font);
    fontSizeEdit->setText(QString::number(platform::settings::Read(kLogFontSize)));

    logEdit->setPlainText(base::logText());
    base::SetLogListener(this);
    setMinimumSize(BottomRowWidth() + 2 * kMargin, kMinimumHeight);
    resize(kInitialSize);
}

CDlgDebug::~CDlgDebug() {
    base::SetLogListener(nullptr);
}

// Only the new text is added at the end, so a long log stays cheap to extend. The text's
// "\r\n" line ends become line breaks on insertion. A cursor of its own leaves the user's
// selection alone.
void CDlgDebug::OnLogAppended(const QString& line) {
    if (!line.isEmpty()) {
        QTextCursor end(logEdit->document());
        end.movePosition(QTextCursor::End);
        end.insertText(line);
    }
    ScrollToEnd();
}

void CDlgDebug::OnLogCleared() {
    logEdit->clear();
}

void CDlgDebug::reject() {
    platform::settings::Write(kLogFontSize, logEdit->font().pixelSize());
    CBasisDialog::reject();
}

void CDlgDebug::showEvent(QShowEvent* event) {
    CBasisDialog::showEvent(event);
    ScrollToEnd();
}

void CDlgDebug::resizeEvent(QResizeEvent* event) {
    CBasisDialog::resizeEvent(event);
    LayOutControls();
}

// Values outside 11 to 29 pixels, and texts that are no number, leave the font as it is.
void CDlgDebug::ApplyFontSize(const QString& text) {
    const int pixels = base::ReadDecimal(text);
    if (pixels < kLogFontSize.minimum || pixels > kLogFontSize.maximum) {
        return;
    }
    QFont font = logEdit->font();
    font.setPixelSize(pixels);
    logEdit->setFont(font);
}

// A selection across a line end holds U+2029, which trimmed() counts as white space.
void CDlgDebug::ShowSelectionInFileManager() {
    platform::CurrentHost().programs->ShowInFileManager(
        logEdit->textCursor().selectedText().trimmed());
}

void CDlgDebug::ScrollToEnd() {
    QScrollBar* scrollBar = logEdit->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
}

std::array<QWidget*, 5> CDlgDebug::BottomRow() const {
    return {closeButton, clearButton, explorerButton, fontSizeLabel, fontSizeEdit};
}

int CDlgDebug::BottomRowWidth() const {
    int width = 0;
    for (const QWidget* control : BottomRow()) {
        width += control->width() + kGap;
    }
    return width;
}

// The edit takes the room above the bottom row; the row's controls keep their sizes.
void CDlgDebug::LayOutControls() {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    logEdit->setGeometry(area.adjusted(0, 0, 0, -kBottomRoom));
    const int bottom = area.y() + area.height();
    int x = area.x();
    for (QWidget* control : BottomRow()) {
        const int above = control == fontSizeLabel ? kLabelAboveBottom : kRowAboveBottom;
        control->move(x, bottom - above);
        x += control->width() + kGap;
    }
}

} // namespace morvek::ui
