// The search dialog and the pages of its hits.
#include "app/morvek_doc.h"
#include "config/navigation.h"
#include "config/tree_item.h"
#include "search/search_hit.h"
#include "ui/browser/find_bar.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/main_frame.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace morvek::ui {
namespace {

// The item of the tree that names the page: the one with the hit's tree text first.
config::TreeItemHandle ItemOfPage(const config::CMyTreeCtrl& tree, const search::SearchHit& hit) {
    config::TreeItemHandle pageItem = config::kNoTreeItem;
    for (const auto& item : tree.items) {
        if (item->pageFile != hit.file || item->treeHandle == config::kNoTreeItem) {
            continue;
        }
        if (tree.window->ItemText(item->treeHandle) == hit.treeText) {
            return item->treeHandle;
        }
        if (pageItem == config::kNoTreeItem) {
            pageItem = item->treeHandle;
        }
    }
    return pageItem;
}

} // namespace

void CMainFrame::ShowSearchWindow() {
    if (!document || document->StartFile().isEmpty()) {
        return;
    }
    if (searchWindow) {
        searchWindow->showNormal();
        return;
    }
    searchWindow = new CDlgSuchen(*document, startContext.userMode, *this, this);
    searchWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    searchWindow->show();
}

void CMainFrame::DocumentReset() {
    if (searchWindow) {
        searchWindow->CancelBuild();
    }
    UpdateCommandStates();
}

// As a click on the page's item in the active area's tree would, then the browser's find
// marks the term on the page.
void CMainFrame::ShowPageHit(const search::SearchHit& hit, const QString& term) {
    if (!document) {
        return;
    }
    if (config::CMyTreeCtrl* area = ActiveArea(); area && area->window) {
        if (const config::TreeItemHandle item = ItemOfPage(*area, hit);
            item != config::kNoTreeItem) {
            config::MarkItem(*area, item);
        }
    }
    HighlightOnNextPage(term);
    document->RequestPage(hit.file);
}

config::CMyTreeCtrl* CMainFrame::ActiveArea() const {
    if (!document) {
        return nullptr;
    }
    const qsizetype area = areaBar->ActiveTab() - document->Portal().areas.tabOffset;
    const config::CTreeCtrlArray& trees = document->Portal().areas.trees;
    return area >= 0 && area < static_cast<qsizetype>(trees.size())
               ? trees[static_cast<size_t>(area)].get()
               : nullptr;
}

// Only the last hit asked for is marked.
void CMainFrame::HighlightOnNextPage(const QString& term) {
    disconnect(pendingHighlight);
    pendingHighlight = connect(
        htmlView, &QWebEngineView::loadFinished, findBar,
        [this, term] {
            {
                const QSignalBlocker quiet(findBar->Edit());
                findBar->Edit()->setText(term);
            }
            findBar->Open();
        },
        Qt::SingleShotConnection);
}

} // namespace morvek::ui
