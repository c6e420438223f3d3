// morvek-sign-update keygen SECRETFILE PUBLICFILE | sign SECRETFILE FILE SIGNATUREFILE
//
// keygen writes a new key pair as hex digits; sign writes the 64-byte detached Ed25519
// signature of FILE's bytes. Exit 1 on any failure, 2 for wrong arguments.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <sodium.h>

namespace {

// Files to sign may hold at most 65536 bytes; larger ones are refused, not cut.
constexpr qint64 kFileLimit = 64 * 1024;

// Succeeds only when the file opens, every byte is written and the flush works; an existing file
// is truncated first.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Returns empty bytes both on failure and for a file over the limit, so callers cannot tell the
// two apart.
QByteArray ReadFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit) {
        return {};
    }
    return file.readAll();
}

int Fail(const char* text) {
    std::fprintf(stderr, "morvek-sign-update: %s\n", text);
    return 1;
}

int MakeKeyPair(const QString& secretPath, const QString& publicPath) {
    // The buffers take the sizes libsodium fixes: 32 bytes for the public key and 64 for the
    // secret key.
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    // Both keys are stored as hex digits plus a newline. The secret file is limited to owner read
    // and write, and the public file is written only after both of those steps work.
    if (!WriteFile(secretPath, secretKey.toHex() + '\n') ||
        !QFile::setPermissions(secretPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !WriteFile(publicPath, publicKey.toHex() + '\n')) {
        return Fail("cannot write the key files");
    }
    return 0;
}

int Sign(const QString& secretPath, const QString& path, const QString& signaturePath) {
    // The hex of a 64-byte secret key is 128 digits plus the newline, well under 1024, and trimmed
    // drops the newline. An unreadable or oversized file yields empty bytes, which fail the size
    // check.
    const QByteArray secretKey = QByteArray::fromHex(ReadFile(secretPath, 1024).trimmed());
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES) {
        return Fail("the secret key file holds no key");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kFileLimit) {
        return Fail("the file to sign cannot be read or is larger than 64 KiB");
    }
    const QByteArray message = file.readAll();
    QByteArray signature(crypto_sign_BYTES, '\0');
    // The signature length is fixed at 64 bytes, so no length output is asked for.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    // The signature is written as raw bytes, not as hex.
    return WriteFile(signaturePath, signature) ? 0 : Fail("cannot write the signature");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // mid(1) drops the program's own name.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // libsodium needs sodium_init before any other call; a negative result means the library
    // cannot be used.
    if (sodium_init() < 0) {
        return Fail("libsodium cannot start");
    }
    if (arguments.size() == 3 && arguments[0] == u"keygen") {
        return MakeKeyPair(arguments[1], arguments[2]);
    }
    if (arguments.size() == 4 && arguments[0] == u"sign") {
        return Sign(arguments[1], arguments[2], arguments[3]);
    }
    std::fputs("usage: morvek-sign-update keygen SECRETFILE PUBLICFILE\n"
               "       morvek-sign-update sign SECRETFILE FILE SIGNATUREFILE\n",
               stderr);
    return 2;
}
