#pragma once

#include "base/log.h"
#include "ui/controls/basis_dialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace morvek::ui {

// The "Protokollfenster": shows the system's log while it is open, lets the user clear it,
// change its font size and show a path selected in it in the file manager. Closing it
// stores the font size and destroys the window; the log itself stays.
class CDlgDebug final : public CBasisDialog, public base::LogListener {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgDebug)

public:
    explicit CDlgDebug(QWidget* parent);
    ~CDlgDebug() override;

    void OnLogAppended(const QString& line) override;
    void OnLogCleared() override;

    // Button 2, Escape and the close box all end here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QWidget*, 5> BottomRow() const;
    int BottomRowWidth() const;
    void ApplyFontSize(const QString& text);
    void ShowSelectionInFileManager();
    void ScrollToEnd();
    void LayOutControls();

    QPlainTextEdit* logEdit;
    QPushButton* closeButton;
    QPushButton* clearButton;
    QPushButton* explorerButton;
    QLabel* fontSizeLabel;
    QLineEdit* fontSizeEdit;
};

} // namespace morvek::ui
