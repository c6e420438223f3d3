#pragma once

#include "update/comm_message.h"

#include <QObject>
#include <functional>

namespace morvek::update {

// How often and how far apart a partner's server is looked for.
struct ConnectAttempts {
    int count = 100;
    int intervalMs = 100;
};

// Connects to the server `name`, trying as often as `attempts` says, and sends one message;
// true once it is written. Blocks: meant for worker threads.
bool SendMessage(const QString& name, const CommMessage& message, ConnectAttempts attempts = {});

// Sends from a worker thread of its own. `done` runs afterwards on the application's thread,
// unless `context` (an object of that thread) is gone by then.
void SendMessageInBackground(const QString& name, const CommMessage& message, QObject* context,
                             std::function<void(bool sent)> done);

} // namespace morvek::update
