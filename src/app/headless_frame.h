#pragma once

#include "app/document_frame.h"
#include "config/memory_tree.h"
#include "config/statistics_target.h"
#include "pagegen/style_colour.h"

namespace morvek::app {

// The frame of a viewer without window, for the command-line tools: the areas go into an
// in-memory bar, pages are not shown, and the statistics file is only noted.
class HeadlessFrame final : public DocumentFrame, public config::StatisticsFileTarget {
public:
    void InitialUpdateFrame() override {}
    void ShowBlankPage() override {}
    config::AreaBar& GetAreaBar() override { return areaBar; }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return this; }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return look; }
    void SetStatisticsFile(const QString& path) override { statisticsFile = path; }

    config::MemoryAreaBar areaBar;
    pagegen::DefaultLookColour look;
    QString statisticsFile;
};

} // namespace morvek::app
