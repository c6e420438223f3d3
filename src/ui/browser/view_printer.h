#pragma once

#include <QObject>
#include <QPageLayout>
#include <memory>
#include <optional>

class QPrinter;
class QWebEngineView;

namespace morvek::ui {

// Prints the page a browser view shows, with the print dialog or in a print preview, on the
// paper chosen in the page setup. The browser prints asynchronously; one print runs at a time.
class ViewPrinter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewPrinter)

public:
    explicit ViewPrinter(QWebEngineView& view);
    ~ViewPrinter() override;

    void Print();
    void PrintPreview();
    // The paper size, orientation and margins of the following prints.
    void PrintSetup();

private:
    void PaintPreview(QPrinter* preview);
    QWebEngineView& view;
    // The layout chosen in the page setup, once one was; until then prints take the printer's
    // default, which is only asked for when a print needs it (the printer system's start-up
    // would otherwise delay the window's).
    void UseChosenLayout(QPrinter& target) const;

    std::unique_ptr<QPrinter> printer; // while a print runs
    std::optional<QPageLayout> chosenLayout;
};

} // namespace morvek::ui
