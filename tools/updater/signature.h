#pragma once

#include <QByteArray>

namespace morvek::updater {

// Whether `signature` is a valid Ed25519 detached signature of `message` by the holder of
// `publicKey` (32 bytes). Any other size of key or signature is no signature.
bool IsSignedBy(const QByteArray& message, const QByteArray& signature,
                const QByteArray& publicKey);

} // namespace morvek::updater
