#include "ui/browser/view_printer.h"

#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace morvek::ui {

ViewPrinter::ViewPrinter(QWebEngineView& browserView)
    : QObject(&browserView), view(browserView),
      pageLayout(QPrinter(QPrinter::HighResolution).pageLayout()) {
    connect(&view, &QWebEngineView::printFinished, this, [this] { printer.reset(); });
}

ViewPrinter::~ViewPrinter() = default;

void ViewPrinter::Print() {
    if (printer) {
        return;
    }
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    chosen->setPageLayout(pageLayout);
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
    QPrinter preview(QPrinter::HighResolution);
    preview.setPageLayout(pageLayout);
    QPrintPreviewDialog dialog(&preview, &view);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &ViewPrinter::PaintPreview);
    dialog.exec();
}

void ViewPrinter::PrintSetup() {
    QPrinter setup(QPrinter::HighResolution);
    setup.setPageLayout(pageLayout);
    QPageSetupDialog dialog(&setup, &view);
    if (dialog.exec() == QDialog::Accepted) {
        pageLayout = setup.pageLayout();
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
