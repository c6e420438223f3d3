#pragma once

#include "app/document_frame.h"
#include "app/morvek_doc.h"
#include "config/memory_tree.h"
#include "config/statistics_target.h"
#include "database/database_reference.h"
#include "pagegen/style_colour.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace morvek::app {

// A look whose face colour tests can recognise.
class GreyLook final : public pagegen::StyleColourProvider {
public:
    quint32 StyleBackgroundColour() const override { return 0x00C0C0C0; }
};

// The frame of a viewer without window: in the HTML view's place the document prepares the
// current page, as it does for the browser view; a database reference goes to the table view,
// which this frame only notes.
class ConvertingFrame final : public DocumentFrame, public config::StatisticsFileTarget {
public:
    void InitialUpdateFrame() override {
        requests.append(document->CurrentPageFile());
        if (database::IsDatabaseReference(document->CurrentPageFile())) {
            databasePages.append(document->CurrentPageFile());
            return;
        }
        const std::optional<PageTarget> target = document->PreparePage();
        targets.append(target ? target->address : QString());
    }
    void ShowBlankPage() override { ++blankPages; }
    config::AreaBar& GetAreaBar() override {
        if (onAreaBar) {
            std::exchange(onAreaBar, nullptr)();
        }
        return areaBar;
    }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return this; }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return look; }
    void SetStatisticsFile(const QString& path) override { statisticsFiles.append(path); }

    CMorvekDoc* document = nullptr; // set once the document exists
    // Runs once at the next use of the area bar, as the bar's own tab change would.
    std::function<void()> onAreaBar;
    config::MemoryAreaBar areaBar;
    GreyLook look;
    QStringList requests;
    QStringList targets;
    QStringList databasePages;
    QStringList statisticsFiles;
    int blankPages = 0;
};

} // namespace morvek::app
