#pragma once

#include <QWebEngineScript>

namespace morvek::ui {

// A script for every document that drops left-button presses, clicks and double clicks on
// the clocks of a page (EMBED elements whose id, read as a decimal number, lies between 328
// and 341) before the page or the player sees them. Films and everything else get them.
QWebEngineScript ClockClickGuard();

} // namespace morvek::ui
