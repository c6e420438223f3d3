#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QWebEngineFindTextResult;
class QWebEngineView;

namespace morvek::ui {

// The bar that finds text on the page shown: every hit is highlighted, Enter and "Weiter" go
// to the next, Shift+Enter and "Zurück" to the previous one, Escape closes the bar.
class FindBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    FindBar(QWebEngineView& view, QWidget* parent);

    // Shows the bar with its text selected, ready for typing.
    void Open();
    // Hides the bar and the highlights; the page gets the focus back.
    void Close();
    // "2 von 5", "Nicht gefunden" or nothing.
    QString ResultText() const;
    QLineEdit* Edit() const { return edit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Find(bool backward);
    void ShowResult(const QWebEngineFindTextResult& result);

    QWebEngineView& view;
    QLineEdit* edit;
    QLabel* result;
};

} // namespace morvek::ui
