/*
 * Checks a manifest's JSON object field by field, in the order version, file, size and sha256. It
 * returns the Manifest, or the German reason for the first field that fails.
 */
#include "manifest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace morvek::updater {
namespace {

// A plain name: the program is taken from the update folder itself, never from elsewhere.
bool IsPlainFileName(const QString& name) {
    // Rejects the empty name, ".", "..", any slash or backslash and NUL, so the name can only
    // point at an entry of the update folder.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

} // namespace

std::variant<Manifest, QString> ParseManifest(const QByteArray& bytes) {
    // Parse errors need no separate check, because a failed parse leaves no object.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        return QStringLiteral("kein JSON-Objekt");
    }
    const QJsonObject object = document.object();
    Manifest manifest;
    manifest.versionText = object.value(u"version").toString();
    const auto version = ParseVersion(manifest.versionText);
    if (!version) {
        return QStringLiteral("Version \"%1\" ist nicht von der Form a,b,c,d")
            .arg(manifest.versionText);
    }
    manifest.version = *version;
    manifest.fileName = object.value(u"file").toString();
    if (!IsPlainFileName(manifest.fileName)) {
        return QStringLiteral("Dateiname \"%1\" ist ungültig").arg(manifest.fileName);
    }
    // A missing or non-number size becomes -1 and fails. The last test rejects fractions: 10.5
    // becomes 10 as qint64 and no longer equals itself. The upper bound is kProgramLimit,
    // 2147483648.
    const double size = object.value(u"size").toDouble(-1);
    if (size < 0 || size > double(kProgramLimit) || size != double(qint64(size))) {
        return QStringLiteral("Größe ist ungültig");
    }
    manifest.size = qint64(size);
    const QString hash = object.value(u"sha256").toString();
    manifest.sha256 = QByteArray::fromHex(hash.toLatin1());
    // Hex digits of either case pass, since both sides are compared in lower case. Any other
    // character changes the byte count or the re-encoded text.
    if (hash.size() != 64 || manifest.sha256.size() != 32 ||
        manifest.sha256.toHex() != hash.toLower().toLatin1()) {
        return QStringLiteral("SHA-256 ist ungültig");
    }
    return manifest;
}

} // namespace morvek::updater
