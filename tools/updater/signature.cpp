/*
 * Checks a detached Ed25519 signature with libsodium.
 */
#include "signature.h"

#include <sodium.h>

namespace morvek::updater {

bool IsSignedBy(const QByteArray& message, const QByteArray& signature,
                const QByteArray& publicKey) {
    // sodium_init may be called repeatedly. The sizes are checked first because libsodium reads
    // exactly 64 signature bytes and 32 key bytes through the pointers.
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES ||
        publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        return false;
    }
    // libsodium returns 0 only for a valid signature.
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

} // namespace morvek::updater
