#pragma once

#include "platform/message_sink.h"

namespace morvek::bench {

// Messages of the measured code are not part of what is measured.
class SilentMessageSink final : public platform::MessageSink {
public:
    void ShowMessage(const QString&) override {}
};

} // namespace morvek::bench
