#pragma once

#include "version_text.h"

#include <QByteArray>
#include <QString>
#include <variant>

namespace morvek::updater {

// The names of the signed description of an update and of its signature in the update folder.
inline constexpr QStringView kManifestName = u"update.json";
inline constexpr QStringView kSignatureName = u"update.json.sig";
inline constexpr qsizetype kManifestLimit = 64 * 1024;
inline constexpr qint64 kProgramLimit = qint64(1) << 31;

// What a signed update offers: the version, the program file in the same folder, its size and
// SHA-256.
struct Manifest {
    ProgramVersion version{};
    QString versionText;
    QString fileName;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};

// The manifest, or the German reason why these bytes are none.
std::variant<Manifest, QString> ParseManifest(const QByteArray& bytes);

} // namespace morvek::updater
