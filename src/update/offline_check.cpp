#include "update/offline_check.h"

#include <QNetworkInformation>
#include <utility>

namespace morvek::update {

OfflineCheck::OfflineCheck(Loader load, QObject* parent)
    : QObject(parent), loader(std::move(load)) {}

bool OfflineCheck::IsOffline() {
    if (urlLibraryPending) {
        urlLibraryPending = false;
        isOffline = loader(*this);
    }
    return isOffline && isOffline();
}

// A local or site network still reaches the company's file server, so only no network at all
// counts as offline.
OfflineCheck::Probe OfflineCheck::LoadNetworkInformation(OfflineCheck& check) {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return {};
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, &check, &OfflineCheck::changed);
    return [information] {
        return information->reachability() == QNetworkInformation::Reachability::Disconnected;
    };
}

} // namespace morvek::update
