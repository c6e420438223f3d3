#pragma once

#include "platform/message_sink.h"

namespace morvek::ui {

// The window's messages: a modal box with the program's title, the exclamation icon and an
// OK button, over the active window.
class MessageBoxSink final : public platform::MessageSink {
public:
    void ShowMessage(const QString& text) override;
};

} // namespace morvek::ui
