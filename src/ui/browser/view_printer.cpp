/*
 * Runs printing, print preview and page setup for a browser view, sharing the page layout chosen
 * in setup. A live printer object marks a running print, and printFinished releases it; Print and
 * PrintPreview do nothing while it exists.
 */
#include "ui/browser/view_printer.h"

#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace morvek::ui {

ViewPrinter::ViewPrinter(QWebEngineView& browserView) : QObject(&browserView), view(browserView) {
    connect(&view, &QWebEngineView::printFinished, this, [this] { printer.reset(); });
}

ViewPrinter::~ViewPrinter() = default;

void ViewPrinter::Print() {
    if (printer) {
        return;
    }
    // If the dialog is rejected, this printer is dropped and no print counts as running.
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseChosenLayout(*chosen);
    QPrintDialog dialog(chosen.get(), &view);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printer = std::move(chosen);
    view.print(printer.get());
}

void ViewPrinter::PrintPreview() {
    if (printer) {
        return;
    }
    // The preview's printer can live on the stack, because PaintPreview waits for each print to
    // finish before the dialog uses the result.
    QPrinter preview(QPrinter::HighResolution);
    UseChosenLayout(preview);
    QPrintPreviewDialog dialog(&preview, &view);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &ViewPrinter::PaintPreview);
    dialog.exec();
}

void ViewPrinter::PrintSetup() {
    QPrinter setup(QPrinter::HighResolution);
    UseChosenLayout(setup);
    QPageSetupDialog dialog(&setup, &view);
    if (dialog.exec() == QDialog::Accepted) {
        // Only an accepted setup changes the layout; cancelling keeps the earlier choice or the
        // printer's default.
        chosenLayout = setup.pageLayout();
    }
}

void ViewPrinter::UseChosenLayout(QPrinter& target) const {
    if (chosenLayout) {
        target.setPageLayout(*chosenLayout);
    }
}

// The preview paints synchronously; the browser's print is waited for.
void ViewPrinter::PaintPreview(QPrinter* preview) {
    QEventLoop loop;
    connect(&view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    view.print(preview);
    loop.exec();
}

} // namespace morvek::ui
