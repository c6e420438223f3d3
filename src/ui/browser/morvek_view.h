#pragma once

#include "links/navigation_origin.h"

#include <QPointF>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

namespace morvek::app {
class CMorvekDoc;
}

namespace morvek::ui {

class BrowserProfile;
class MorvekPage;
class PageSaver;
class ViewFrame;
class ViewPrinter;

// The HTML view: shows in the embedded browser what the document prepares for its current
// page, hands every navigation to the link dispatcher first, and reports completed
// navigations to the document (which keeps the history and the call statistics) and their
// title to the frame.
class CMorvekView final : public QWebEngineView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMorvekView)

public:
    CMorvekView(ViewFrame& frame, QWidget* parent);
    ~CMorvekView() override;

    // The one document; nullptr before it exists. Not owned.
    void SetDocument(app::CMorvekDoc* document);

    // The initial update: shows the document's currentPageFile.
    void ShowPage();
    void ShowBlankPage();
    // The text size of the setting "Frame"/"ZoomHtml" (0 to 4, default 2).
    void ApplyTextZoom();
    void ApplyOpticalZoom(int percent);
    // Replaces the document shown by the HTML text.
    void WriteHtmlToBrowser(const QString& html);

    void Print();
    void PrintPreview();
    void PrintSetup();
    void SaveAs();
    PageSaver& Saver() const { return *saver; }
    // How far the page shown last was scrolled, also while the next one loads.
    QPointF ShownScrollPosition() const { return shownScroll; }
    void Copy();
    void Cut();
    void Paste();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void StepThroughHistory(bool forward);
    void RestoreScrollPosition();
    bool CancelNavigation(const QUrl& url, links::NavigationOrigin origin);
    void OnLoadStarted();
    void OnLoadFinished(bool ok);
    void OnUrlChanged(const QUrl& url);
    void OnLinkHovered(const QString& url);
    void CompleteNavigation(const QUrl& url);
    QString DocumentTitle() const;
    void WriteDocument(const QString& html);

    ViewFrame& frame;
    app::CMorvekDoc* document = nullptr;
    BrowserProfile* profile;
    MorvekPage* morvekPage;
    ViewPrinter* printer;
    PageSaver* saver;
    bool loading = false;
    QUrl completedUrl;          // of the last completed navigation
    QString htmlAfterBlankPage; // written once "about:blank" has loaded
    QPointF shownScroll;
};

} // namespace morvek::ui
