/*
 * Answers the SystemInfo questions from POSIX and Qt; TickCount and MonotonicTickCount read the
 * same clock.
 */
#include "platform/system_info.h"

#include <QDir>
#include <QUuid>
#include <chrono>
#include <pwd.h>
#include <unistd.h>

namespace morvek::platform {

QString PosixSystemInfo::LoginName() const {
    // The effective user's password entry comes first; USER from the environment is used only when
    // that entry has no name.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    return qEnvironmentVariable("USER");
}

QString PosixSystemInfo::CreateGuid() const {
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull()) {
        return {};
    }
    return uuid.toString(QUuid::WithBraces).toUpper();
}

QString PosixSystemInfo::TempPath() const {
    return QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator();
}

quint32 MonotonicTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

quint32 PosixSystemInfo::TickCount() const {
    return MonotonicTickCount();
}

bool PosixSystemInfo::ShiftKeyDown() const {
    return false;
}

} // namespace morvek::platform
