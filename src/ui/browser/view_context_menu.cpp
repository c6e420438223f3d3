/*
 * Builds the view's context menu. It offers link commands when the click hit a link, then copy and
 * select-all, the frame's history commands, and printing and saving, each calling back into the
 * view. The menu is parented to the view and deletes itself when it closes.
 */
#include "ui/browser/view_context_menu.h"

#include "ui/browser/browser_url.h"
#include "ui/browser/morvek_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineScript>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// Clicks the link under the point, as the user's click does, so that the page and the
// dispatcher see an ordinary link navigation of the page shown.
void ClickLinkAt(CMorvekView& view, QPointF point) {
    // The request gives the position in widget pixels, while elementFromPoint takes CSS pixels, so
    // it is divided by the zoom: (300, 150) at zoom 1.5 gives (200, 100).
    const QPointF css = point / view.zoomFactor();
    // Runs in the application world, apart from the page's own scripts; only the nearest enclosing
    // anchor is clicked, and nothing happens if there is none.
    view.page()->runJavaScript(
        u"(function () { var e = document.elementFromPoint(%1, %2);"
        u" var a = e && e.closest('a'); if (a) { a.click(); } })()"_s.arg(css.x())
            .arg(css.y()),
        QWebEngineScript::ApplicationWorld);
}

void AddLinkCommands(QMenu& menu, CMorvekView& view, const QUrl& link, QPoint position) {
    // "Open" clicks at the saved position instead of loading the link directly, so the navigation
    // goes through the page's handlers and the dispatcher.
    menu.addAction(u"Link öffnen"_s, [&view, position] { ClickLinkAt(view, position); });
    menu.addAction(u"Linkadresse kopieren"_s,
                   [link] { QGuiApplication::clipboard()->setText(AddressText(link)); });
    menu.addSeparator();
}

} // namespace

QMenu* CreateViewContextMenu(CMorvekView& view, const QWebEngineContextMenuRequest* request,
                             const QList<QAction*>& historyCommands) {
    auto* menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (request != nullptr && request->linkUrl().isValid()) {
        AddLinkCommands(*menu, view, request->linkUrl(), request->position());
    }
    QAction* copy = menu->addAction(u"Kopieren"_s, [&view] { view.Copy(); });
    // Copy is shown greyed out when nothing is selected.
    copy->setEnabled(view.hasSelection());
    menu->addAction(u"Alles auswählen"_s,
                    [&view] { view.triggerPageAction(QWebEnginePage::SelectAll); });
    if (!historyCommands.isEmpty()) {
        menu->addSeparator();
        menu->addActions(historyCommands);
    }
    menu->addSeparator();
    menu->addAction(u"Drucken..."_s, [&view] { view.Print(); });
    menu->addAction(u"Seitenansicht"_s, [&view] { view.PrintPreview(); });
    menu->addAction(u"Speichern unter..."_s, [&view] { view.SaveAs(); });
    return menu;
}

} // namespace morvek::ui
