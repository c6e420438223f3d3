#pragma once

#include <QList>

class QAction;
class QMenu;
class QWebEngineContextMenuRequest;

namespace morvek::ui {

class CMorvekView;

// The view's own context menu: the program's commands only, in German, so that every
// navigation it starts passes the dispatcher and the page history. Deletes itself when
// it closes.
QMenu* CreateViewContextMenu(CMorvekView& view, const QWebEngineContextMenuRequest* request,
                             const QList<QAction*>& historyCommands);

} // namespace morvek::ui
