#pragma once

#include "platform/system_info.h"

namespace morvek::ui {

// The host's system facilities, with the Shift key asked of the window system.
class KeyboardSystemInfo final : public platform::SystemInfo {
public:
    QString LoginName() const override { return host.LoginName(); }
    QString CreateGuid() const override { return host.CreateGuid(); }
    QString TempPath() const override { return host.TempPath(); }
    quint32 TickCount() const override { return host.TickCount(); }
    bool ShiftKeyDown() const override;

private:
    platform::PosixSystemInfo host;
};

} // namespace morvek::ui
