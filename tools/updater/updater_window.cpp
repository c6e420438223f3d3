#include "updater_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvek::updater {
namespace {

constexpr int kWindowWidth = 440;

} // namespace

UpdaterWindow::UpdaterWindow(QWidget* parent)
    : QWidget(parent), statusText(new QLabel(this)), progressBar(new QProgressBar(this)),
      button(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setWindowTitle(QStringLiteral("Software - Update"));
    statusText->setWordWrap(true);
    statusText->setMinimumHeight(statusText->fontMetrics().height() * 3);
    statusText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    progressBar->setRange(0, 0);
    button->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statusText);
    layout->addWidget(progressBar);
    layout->addWidget(button, 0, Qt::AlignRight);
    connect(button, &QPushButton::clicked, this, [this] {
        if (atEnd) {
            close();
        } else {
            emit cancelRequested();
        }
    });
    setFixedWidth(kWindowWidth);
}

void UpdaterWindow::SetStatus(const QString& text) {
    statusText->setText(text);
}

void UpdaterWindow::SetProgress(qint64 done, qint64 total) {
    // The bar counts in kibibytes, so that any program size fits its int range.
    progressBar->setRange(0, static_cast<int>(std::max<qint64>(total / 1024, 1)));
    progressBar->setValue(static_cast<int>(done / 1024));
}

void UpdaterWindow::SetCancellable(bool cancellable) {
    button->setEnabled(cancellable);
}

// The message says how it ended; a full bar would read as success after a refusal too.
void UpdaterWindow::ShowEnd(const QString& message) {
    atEnd = true;
    statusText->setText(message);
    progressBar->hide();
    button->setText(QStringLiteral("Schließen"));
    button->setEnabled(true);
}

bool UpdaterWindow::Confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

// The window closes only at the end; before, closing it cancels.
void UpdaterWindow::closeEvent(QCloseEvent* event) {
    if (!atEnd) {
        event->ignore();
        emit cancelRequested();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace morvek::updater
