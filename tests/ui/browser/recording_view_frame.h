#pragma once

#include "app/document_frame.h"
#include "app/morvek_doc.h"
#include "base/ascii.h"
#include "config/memory_tree.h"
#include "config/statistics_target.h"
#include "links/link_dispatch.h"
#include "pagegen/style_colour.h"
#include "ui/browser/morvek_view.h"
#include "ui/browser/view_frame.h"

#include <QAction>
#include <QList>
#include <QStringList>

namespace morvek::ui {

// The main frame as the document and the HTML view reach it, recording what they ask for.
class RecordingViewFrame final : public app::DocumentFrame,
                                 public ViewFrame,
                                 public links::ViewerWindow,
                                 public pagegen::StyleColourProvider,
                                 public config::StatisticsFileTarget {
public:
    // The document's frame part: the HTML view shows the page.
    void InitialUpdateFrame() override { view->ShowPage(); }
    void ShowBlankPage() override { view->ShowBlankPage(); }
    config::AreaBar& GetAreaBar() override { return areaBar; }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return this; }
    void SetStatisticsFile(const QString&) override {}
    void RecordCall(const QString& pageFile) override { calls.append(pageFile); }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return *this; }
    quint32 StyleBackgroundColour() const override { return 0x00C0C0C0; }

    // The view's frame part.
    bool SelectViewForTarget(const QString& target) override {
        return !base::EqualsNoCase(target.section(u'#', 0, 0), u"View1");
    }
    void SetWindowCaption(const QString& caption) override { captions.append(caption); }
    void SetStatusText(const QString& text) override { statusTexts.append(text); }
    void SetTitlePane(const QString& text) override { titlePanes.append(text); }
    void FillXmlMenu() override { ++xmlMenuFills; }
    links::ViewerWindow& Viewer() override { return *this; }
    QList<QAction*> HistoryCommands() override { return {&back, &forward}; }
    void PostCloseRequest() override { ++closeRequests; }

    void Clear() {
        captions.clear();
        statusTexts.clear();
        titlePanes.clear();
        calls.clear();
        xmlMenuFills = 0;
        closeRequests = 0;
    }

    CMorvekView* view = nullptr;
    QAction back{QStringLiteral("Eine Seite zurück")};
    QAction forward{QStringLiteral("Eine Seite vor")};
    config::MemoryAreaBar areaBar;
    QStringList captions;
    QStringList statusTexts;
    QStringList titlePanes;
    QStringList calls;
    int xmlMenuFills = 0;
    int closeRequests = 0;
};

} // namespace morvek::ui
