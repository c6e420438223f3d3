/*
 * Parses version text of four comma-separated decimal parts, as in 1,2,0,5.
 */
#include "version_text.h"

#include <QStringList>

namespace morvek::updater {

std::optional<ProgramVersion> ParseVersion(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    ProgramVersion version{};
    for (qsizetype i = 0; i < 4; ++i) {
        bool ok = false;
        const QString& part = parts.at(i);
        version[i] = part.toUInt(&ok);
        // The first-character check rejects any part not starting with a digit, such as a sign or
        // a space.
        if (!ok || part.isEmpty() || !part.at(0).isDigit()) {
            return std::nullopt;
        }
    }
    return version;
}

} // namespace morvek::updater
