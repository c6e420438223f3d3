#pragma once

#include <QObject>
#include <functional>

namespace morvek::update {

// Whether the system counts as offline, for the enabling of the update command. The platform's
// network information is loaded on the first question, not at start, and kept; without a
// backend the system counts as online.
class OfflineCheck final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfflineCheck)

public:
    // Answers "offline?" from then on; empty when there is nothing to ask.
    using Probe = std::function<bool()>;
    // Loads the source of the answers once; it may announce changes through `changed`.
    using Loader = std::function<Probe(OfflineCheck& check)>;

    explicit OfflineCheck(Loader loader = LoadNetworkInformation, QObject* parent = nullptr);

    bool IsOffline();
    // True until the first question.
    bool urlLibraryPending = true;

    // Qt's network information: offline while it reports no network at all.
    static Probe LoadNetworkInformation(OfflineCheck& check);

signals:
    // The answer may have changed.
    void changed();

private:
    Loader loader;
    Probe isOffline;
};

} // namespace morvek::update
