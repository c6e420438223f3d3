#pragma once

#include "update/comm_message.h"

namespace morvek::update {

// How often and how far apart a partner's server is looked for.
struct ConnectAttempts {
    int count = 100;
    int intervalMs = 100;
};

// Connects to the server `name`, trying as often as `attempts` says, and sends one message;
// true once it is written. Blocks: meant for worker threads.
bool SendMessage(const QString& name, const CommMessage& message, ConnectAttempts attempts = {});

} // namespace morvek::update
