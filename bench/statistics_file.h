#pragma once

#include <QString>

namespace morvek::bench {

// A statistics file of 1,000,000 page calls, written once per run.
QString StatisticsFileOfAMillionCalls();

} // namespace morvek::bench
