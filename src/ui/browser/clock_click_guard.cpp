#include "ui/browser/clock_click_guard.h"

namespace morvek::ui {
namespace {

// Runs in the viewer's own script world, so page scripts cannot remove it; the capture
// listener on the window runs before every listener of the page.
constexpr QStringView kSource = uR"js((function () {
    'use strict';
    function isClock(element) {
        if (!element || !element.tagName || element.tagName.toUpperCase() !== 'EMBED') {
            return false;
        }
        var id = parseInt(element.id, 10);
        return id >= 328 && id <= 341;
    }
    function swallow(event) {
        if (event.button === 0 && isClock(event.target)) {
            event.stopImmediatePropagation();
            event.preventDefault();
        }
    }
    ['mousedown', 'click', 'dblclick'].forEach(function (type) {
        window.addEventListener(type, swallow, true);
    });
})();)js";

} // namespace

QWebEngineScript ClockClickGuard() {
    QWebEngineScript script;
    script.setName(QStringLiteral("morvek-clock-click-guard"));
    script.setSourceCode(kSource.toString());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace morvek::ui
