/*
 * Implements the HTML view. It owns its profile and page, and sends every navigation through
 * CancelNavigation to the link dispatcher. ShowPage asks the document for the current page and
 * navigates to it. Load and address signals then lead to CompleteNavigation, which records the
 * address and title and, for history steps, restores the scroll position. HTML written before
 * anything is shown waits until about:blank has loaded.
 */
#include "ui/browser/morvek_view.h"

#include "app/morvek_doc.h"
#include "base/ascii.h"
#include "links/link_dispatch.h"
#include "platform/program_settings.h"
#include "ui/browser/browser_profile.h"
#include "ui/browser/browser_url.h"
#include "ui/browser/logging.h"
#include "ui/browser/morvek_page.h"
#include "ui/browser/page_saver.h"
#include "ui/browser/resource_scheme_handler.h"
#include "ui/browser/view_context_menu.h"
#include "ui/browser/view_frame.h"
#include "ui/browser/view_printer.h"

#include <QAction>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// Default font sizes in pixels for the text sizes 0 to 4 (smallest to largest).
constexpr std::array<int, 5> kTextSizes = {12, 14, 16, 19, 24};

const QUrl& BlankPage() {
    static const QUrl blank(u"about:blank"_s);
    return blank;
}

// The part of two addresses before their fragments is the same: a jump inside the page.
bool IsSamePage(const QUrl& a, const QUrl& b) {
    // "x.htm#a" and "x.htm#b" match; "x.htm" and "y.htm" do not.
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

} // namespace

CMorvekView::CMorvekView(ViewFrame& viewFrame, QWidget* parent)
    : QWebEngineView(parent), frame(viewFrame), profile(new BrowserProfile(this)),
      morvekPage(new MorvekPage(
          profile,
          [this](const QUrl& url, links::NavigationOrigin origin) {
              // Captures this view; the page is the view's child and is deleted first in the
              // destructor.
              return CancelNavigation(url, origin);
          },
          this)),
      printer(new ViewPrinter(*this)), saver(new PageSaver(*this)) {
    setPage(morvekPage);
    connect(morvekPage, &QWebEnginePage::loadStarted, this, &CMorvekView::OnLoadStarted);
    connect(morvekPage, &QWebEnginePage::loadFinished, this, &CMorvekView::OnLoadFinished);
    connect(morvekPage, &QWebEnginePage::urlChanged, this, &CMorvekView::OnUrlChanged);
    connect(morvekPage, &QWebEnginePage::linkHovered, this, &CMorvekView::OnLinkHovered);
    // While a page loads, its position belongs to the page coming, not to the one shown.
    connect(morvekPage, &QWebEnginePage::scrollPositionChanged, this, [this](QPointF position) {
        if (!loading) {
            shownScroll = position;
        }
    });
}

// The page goes before its profile.
CMorvekView::~CMorvekView() {
    delete morvekPage;
}

void CMorvekView::SetDocument(app::CMorvekDoc* doc) {
    document = doc;
    // Without a document the temp folder is empty, so no file counts as a generated page.
    const QString tempFolder = doc != nullptr ? doc->Context().tempFolder : QString();
    profile->SetTempFolder(tempFolder);
    morvekPage->SetTempFolder(tempFolder);
}

void CMorvekView::ShowPage() {
    if (document == nullptr) {
        return;
    }
    const QString pageFile = document->CurrentPageFile();
    // When the frame does not select this view for the target, this view goes blank and the
    // document learns that the page was not shown.
    if (!frame.SelectViewForTarget(pageFile)) {
        document->PageNotShown();
        ShowBlankPage();
        return;
    }
    frame.SetWindowCaption(pageFile);
    // An empty page file still sets the caption above, but nothing is loaded.
    if (pageFile.isEmpty()) {
        document->PageNotShown();
        return;
    }
    // A failed conversion keeps what is shown.
    if (const std::optional<app::PageTarget> target = document->PreparePage()) {
        // A nonzero resource number is served from the resource scheme; otherwise the target's
        // address or path is used.
        morvekPage->Navigate(target->resource != 0 ? ResourceUrl(target->resource)
                                                   : UrlOfTarget(target->address));
    } else {
        document->PageNotShown();
    }
    frame.FillXmlMenu();
    ApplyTextZoom();
}

void CMorvekView::ShowBlankPage() {
    morvekPage->Navigate(BlankPage());
}

void CMorvekView::ApplyTextZoom() {
    const int size = platform::settings::Read(platform::settings::kTextZoom);
    // Stored sizes outside 0 to 4 are clamped: 7 gives step 4 (24 pixels), and -1 gives step 0 (12
    // pixels).
    const int step = std::clamp(size, 0, static_cast<int>(kTextSizes.size()) - 1);
    morvekPage->settings()->setFontSize(QWebEngineSettings::DefaultFontSize,
                                        kTextSizes[static_cast<size_t>(step)]);
}

void CMorvekView::ApplyOpticalZoom(int percent) {
    // 150 percent gives a factor of 1.5.
    setZoomFactor(percent / 100.0);
}

void CMorvekView::WriteHtmlToBrowser(const QString& html) {
    // With nothing loaded there is no document to write into, so the HTML is held until
    // about:blank finishes loading.
    if (url().isEmpty()) {
        htmlAfterBlankPage = html;
        ShowBlankPage();
        return;
    }
    WriteDocument(html);
}

void CMorvekView::WriteDocument(const QString& html) {
    // Encoding the HTML as a one-element JSON array gives a valid JavaScript literal, so quotes
    // and line breaks cannot end the script; "[0]" takes the string back out.
    const QByteArray text = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
    morvekPage->runJavaScript(u"document.open('text/html', 'replace'); document.write("_s +
                                  QString::fromUtf8(text) + u"[0]); document.close();"_s,
                              QWebEngineScript::ApplicationWorld);
}

void CMorvekView::Print() {
    printer->Print();
}

void CMorvekView::PrintPreview() {
    printer->PrintPreview();
}

void CMorvekView::PrintSetup() {
    printer->PrintSetup();
}

void CMorvekView::SaveAs() {
    saver->SaveAs();
}

// The mouse's back and forward buttons step through the viewer's own history, never the
// engine's.
bool CMorvekView::eventFilter(QObject* watched, QEvent* event) {
    // Both the press and the release are swallowed so the engine never sees these buttons, but
    // only the press takes a step.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (press || event->type() == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (press) {
                StepThroughHistory(button == Qt::ForwardButton);
            }
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

// The engine puts the widget that gets the mouse into the view when a page first shows.
void CMorvekView::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        // Every widget child gets this view as its event filter, so eventFilter sees that child's
        // mouse buttons.
        event->child()->installEventFilter(this);
    }
    QWebEngineView::childEvent(event);
}

void CMorvekView::StepThroughHistory(bool forward) {
    const QList<QAction*> commands = frame.HistoryCommands();
    // The frame's history commands are taken as back first and forward second; a missing or
    // disabled command does nothing.
    const qsizetype index = forward ? 1 : 0;
    if (index < commands.size() && commands[index]->isEnabled()) {
        commands[index]->trigger();
    }
}

void CMorvekView::contextMenuEvent(QContextMenuEvent* event) {
    CreateViewContextMenu(*this, lastContextMenuRequest(), frame.HistoryCommands())
        ->popup(event->globalPos());
}

void CMorvekView::Copy() {
    triggerPageAction(QWebEnginePage::Copy);
}

void CMorvekView::Cut() {
    triggerPageAction(QWebEnginePage::Cut);
}

void CMorvekView::Paste() {
    triggerPageAction(QWebEnginePage::Paste);
}

bool CMorvekView::CancelNavigation(const QUrl& url, links::NavigationOrigin origin) {
    // Without a document, the dispatcher gets empty program and extension tables.
    static const pagegen::ProgramTable kNoPrograms;
    static const QStringList kNoExtensions;
    const links::LinkContext context{
        document != nullptr ? document->Programs() : kNoPrograms,
        document != nullptr ? document->Portal().areas.extensions : kNoExtensions, frame.Viewer()};
    const QString target = AddressText(url);
    // The dispatcher is tried first, and only when it declines is the target offered as a folder;
    // true from either one cancels the navigation.
    return links::DispatchLinkAction(target, origin, context) ||
           links::OpenFolderTarget(target, origin);
}

void CMorvekView::OnLoadStarted() {
    loading = true;
}

void CMorvekView::OnLoadFinished(bool ok) {
    loading = false;
    if (!ok) {
        qCWarning(lcBrowser) << "the load of" << url() << "failed";
        // Nothing completed; the history's flag belongs to this navigation only.
        if (document != nullptr) {
            document->PageNotShown();
        }
        // Held HTML is dropped, because about:blank did not load to receive it.
        htmlAfterBlankPage.clear();
        return;
    }
    // The page's current address is recorded first; after that, any held HTML is written into the
    // blank page.
    CompleteNavigation(url());
    if (!htmlAfterBlankPage.isEmpty()) {
        WriteDocument(std::exchange(htmlAfterBlankPage, QString()));
    }
}

// Jumps to an anchor of the page shown do not load; they complete when the address changes.
void CMorvekView::OnUrlChanged(const QUrl& url) {
    // Counts only a change within the same page while no load is running, as from "x.htm" to
    // "x.htm#b".
    if (!loading && url != completedUrl && IsSamePage(url, completedUrl)) {
        links::LogNavigation(AddressText(url));
        CompleteNavigation(url);
    }
}

void CMorvekView::OnLinkHovered(const QString& url) {
    // Leaving a link reports an empty address, which clears the status text.
    const QString text = url.isEmpty() ? QString() : AddressText(QUrl(url));
    if (document != nullptr) {
        links::LogProgramLink(text, document->Programs());
    }
    frame.SetStatusText(text);
}

void CMorvekView::CompleteNavigation(const QUrl& url) {
    completedUrl = url;
    const QString address = AddressText(url);
    // Addresses that begin with about:blank are never recorded with the document.
    if (document == nullptr || base::StartsWithNoCase(address, u"about:blank")) {
        return;
    }
    const QString title = DocumentTitle();
    const bool fromHistory = document->CompleteNavigation(address, title);
    frame.SetTitlePane(title);
    // The position at completion becomes the shown page's position; later scrolling updates it
    // through scrollPositionChanged.
    shownScroll = morvekPage->scrollPosition();
    if (fromHistory) {
        RestoreScrollPosition();
    }
}

// Back where the page was when it was left.
void CMorvekView::RestoreScrollPosition() {
    const app::CHistoryData* entry = document->History().CurrentEntry();
    // A null position, the top left corner, needs no scrolling.
    if (entry != nullptr && !entry->scrollPosition.isNull()) {
        morvekPage->runJavaScript(u"window.scrollTo(%1, %2)"_s.arg(entry->scrollPosition.x())
                                      .arg(entry->scrollPosition.y()),
                                  QWebEngineScript::ApplicationWorld);
    }
}

// The browser knows the title of a loaded page when its load finishes; for a page without
// one it reports the address, which is no title.
QString CMorvekView::DocumentTitle() const {
    const QString title = morvekPage->title();
    // A page whose title is its own address, in either the encoded or the display form, gets an
    // empty title.
    return title == url().toString() || title == url().toDisplayString() ? QString() : title;
}

} // namespace morvek::ui
