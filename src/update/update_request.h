#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace morvek::update {

// The data of request 1, laid out byte for byte as the updater expects it.
inline constexpr qsizetype kUpdateRequestSize = 2364;

struct UpdateRequestFields {
    QString restartCommandLine; // "\"program\" arguments"
    QString fileVersion;        // "1,0,0,0"; empty when unknown
    QString workFolder;         // with a trailing separator
    QString programPath;
};

// Zero-filled; every text UTF-16LE in its fixed area, cut so that its terminating zero stays.
QByteArray BuildUpdateRequest(const UpdateRequestFields& fields);

// The fields of a received request; missing bytes count as zero.
UpdateRequestFields ReadUpdateRequest(QByteArrayView request);

} // namespace morvek::update
