/*
 * Stands in for the main frame in the table view tests. It implements the document, view and
 * viewer interfaces with fixed answers and records captions, title panes and XML menu fills for
 * the tests to compare. The object itself serves as the viewer and as the style colour provider.
 * The test must set view before the document's first update calls InitialUpdateFrame.
 */
#pragma once

#include "app/document_frame.h"
#include "config/memory_tree.h"
#include "database/database_reference.h"
#include "links/link_dispatch.h"
#include "pagegen/style_colour.h"
#include "ui/browser/view_frame.h"
#include "ui/table/view1.h"

#include <QStringList>

namespace morvek::ui {

// The main frame as the document and the table view reach it, recording what they ask for.
// Database references make the table view active, as the main frame's choice does.
class TableViewFrame final : public app::DocumentFrame,
                             public ViewFrame,
                             public links::ViewerWindow,
                             public pagegen::StyleColourProvider {
public:
    void InitialUpdateFrame() override { view->OnUpdate(); }
    void ShowBlankPage() override {}
    config::AreaBar& GetAreaBar() override { return areaBar; }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return nullptr; }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return *this; }
    // Fixed colour that the background test compares the view's corner pixel against through
    // ColourFromRef.
    quint32 StyleBackgroundColour() const override { return 0x00336699; }

    // Returns the opposite of tableViewActive: false for database references and true for anything
    // else.
    bool SelectViewForTarget(const QString& target) override {
        tableViewActive = database::IsDatabaseReference(target);
        return !tableViewActive;
    }
    void SetWindowCaption(const QString& caption) override { captions.append(caption); }
    void SetStatusText(const QString&) override {}
    void SetTitlePane(const QString& text) override { titlePanes.append(text); }
    void FillXmlMenu() override { ++xmlMenuFills; }
    links::ViewerWindow& Viewer() override { return *this; }
    QList<QAction*> HistoryCommands() override { return {}; }
    void PostCloseRequest() override {}

    CView1* view = nullptr;
    config::MemoryAreaBar areaBar;
    bool tableViewActive = false;
    QStringList captions;
    QStringList titlePanes;
    int xmlMenuFills = 0;
};

} // namespace morvek::ui
