#pragma once

#include <QString>

namespace morvek::config {

// Receives the statistics file named by the global file and the calls of pages; the
// call-statistics recorder implements it, and recording starts with the first path it gets.
class StatisticsFileTarget {
public:
    virtual ~StatisticsFileTarget() = default;
    virtual void SetStatisticsFile(const QString& path) = 0;
    // Records a call of the page shown; targets that only note the file record none.
    virtual void RecordCall(const QString& /*page*/) {}
};

} // namespace morvek::config
