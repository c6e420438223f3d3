#include "platform/desktop_applications.h"

#include "platform/host.h"

#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QStandardPaths>
#include <memory>

// GLib names structure members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace morvek::platform {
namespace {

// What the desktop entry of a type's default program says.
struct DesktopEntry {
    QString program;
    QString icon;
};

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GAppInfo, GObjectRelease>;

QString FullProgramPath(const QString& program) {
    if (program.isEmpty() || program.startsWith(u'/')) {
        return program;
    }
    return QStandardPaths::findExecutable(program);
}

// The entry's Icon value: a theme name, or the path of an image.
QString IconOf(GAppInfo* info) {
    GIcon* icon = g_app_info_get_icon(info);
    if (icon == nullptr) {
        return {};
    }
    if (G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        return names != nullptr && names[0] != nullptr ? QString::fromUtf8(names[0]) : QString();
    }
    if (G_IS_FILE_ICON(icon)) {
        const std::unique_ptr<gchar, decltype(&g_free)> path(
            g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))), &g_free);
        return path ? QString::fromLocal8Bit(path.get()) : QString();
    }
    return {};
}

DesktopEntry LookUpEntry(const QString& mimeType) {
    const AppInfo info(g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE));
    if (!info) {
        return {};
    }
    const char* executable = g_app_info_get_executable(info.get());
    return {FullProgramPath(executable != nullptr ? QString::fromLocal8Bit(executable) : QString()),
            IconOf(info.get())};
}

DesktopEntry CachedEntry(const QString& mimeType) {
    static QMutex mutex;
    static QHash<QString, DesktopEntry> cache;
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(mimeType);
    if (it != cache.constEnd()) {
        return *it;
    }
    return cache[mimeType] = LookUpEntry(mimeType);
}

} // namespace

QString GioDesktopApplications::DefaultProgramFor(const QString& mimeType) const {
    return CachedEntry(mimeType).program;
}

QString GioDesktopApplications::DefaultProgramIconFor(const QString& mimeType) const {
    return CachedEntry(mimeType).icon;
}

QString AssociatedProgramIcon(const QString& hostPath) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(hostPath);
    return CurrentHost().desktop->DefaultProgramIconFor(type.name());
}

} // namespace morvek::platform
