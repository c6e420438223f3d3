#pragma once

#include <QPointF>

namespace morvek::config {
class AreaBar;
class StatisticsFileTarget;
} // namespace morvek::config

namespace morvek::pagegen {
class StyleColourProvider;
}

namespace morvek::app {

class CMorvekDoc;
class HistoryList;

// The main frame as the document reaches it: the main window implements it, the command-line
// tools and tests have their own.
class DocumentFrame {
public:
    virtual ~DocumentFrame() = default;

    // The initial update of the frame's views: the HTML view shows the document's
    // currentPageFile.
    virtual void InitialUpdateFrame() = 0;
    // Lets the HTML view show the empty page "about:blank".
    virtual void ShowBlankPage() = 0;
    // The document has dropped what belonged to its start file: it was emptied, or another
    // start file is being opened (startFile already names it).
    virtual void DocumentReset() {}

    virtual config::AreaBar& GetAreaBar() = 0;
    // The call-statistics recorder; nullptr while there is none.
    virtual config::StatisticsFileTarget* GetStatisticsRecorder() = 0;
    // The face colour of the current application look.
    virtual const pagegen::StyleColourProvider& GetStyleColour() const = 0;
    // The ribbon's list of visited pages; frames without a ribbon have none.
    virtual HistoryList* GetHistoryList() { return nullptr; }
    // A visit was added to the page history: commands that step through it may change.
    virtual void HistoryChanged() {}
    // How far the page shown last is scrolled; frames without a view show none.
    virtual QPointF ShownScrollPosition() const { return {}; }
};

} // namespace morvek::app
