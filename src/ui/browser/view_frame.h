#pragma once

#include <QList>
#include <QString>

class QAction;

namespace morvek::links {
class ViewerWindow;
}

namespace morvek::ui {

// The main frame as the HTML view reaches it.
class ViewFrame {
public:
    virtual ~ViewFrame() = default;

    // Lets the frame show the view that fits the target; true when the HTML view is the
    // active view afterwards.
    virtual bool SelectViewForTarget(const QString& target) = 0;
    virtual void SetWindowCaption(const QString& caption) = 0;
    // The link pane of the status bar.
    virtual void SetStatusText(const QString& text) = 0;
    // The title pane of the status bar.
    virtual void SetTitlePane(const QString& text) = 0;
    // Rebuilds the list of XML files behind the page shown.
    virtual void FillXmlMenu() = 0;
    virtual links::ViewerWindow& Viewer() = 0;
    // The commands "Eine Seite zurück" and "Eine Seite vor" of the page history, with their
    // enabling, for the view's context menu.
    virtual QList<QAction*> HistoryCommands() = 0;
};

} // namespace morvek::ui
