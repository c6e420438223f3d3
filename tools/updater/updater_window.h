#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace morvek::updater {

// The updater's small window: what it does, a progress bar and one button that cancels the
// download while it runs and closes the window at the end.
class UpdaterWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdaterWindow)

public:
    explicit UpdaterWindow(QWidget* parent = nullptr);

    void SetStatus(const QString& text);
    void SetProgress(qint64 done, qint64 total);
    void SetCancellable(bool cancellable);
    // Shows the last word; the button closes the window from now on.
    void ShowEnd(const QString& message);
    // Asks with the buttons "Ja" and "Nein".
    bool Confirm(const QString& question);

signals:
    void cancelRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* statusText;
    QProgressBar* progressBar;
    QPushButton* button;
    bool atEnd = false;
};

} // namespace morvek::updater
