/*
 * Answers questions about desktop associations through GIO. CachedEntry looks up the default
 * application for each MIME type under a mutex and keeps its executable path, icon and GAppInfo;
 * all three methods read from that cache. OpenWithDefaultProgram launches the cached desktop entry
 * on the file's URI. Its launch context carries the host's environment block, and a child setup
 * function changes into the given folder.
 */
#include "platform/desktop_applications.h"

#include "platform/environment.h"
#include "platform/host.h"

#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QStandardPaths>
#include <memory>

// GLib names structure members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")
#include <unistd.h>

namespace morvek::platform {
namespace {

// A deleter that lets smart pointers release the GObject references they own with g_object_unref.
struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// What the desktop entry of a type's default program says, and the entry itself, which starts
// the program.
struct DesktopEntry {
    QString program;
    QString icon;
    std::shared_ptr<GAppInfo> info;
};

// Absolute paths and empty names are kept as they are. A bare name is searched on PATH and becomes
// empty when it is not found.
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
        // Only the first of a themed icon's names is used.
        return names != nullptr && names[0] != nullptr ? QString::fromUtf8(names[0]) : QString();
    }
    if (G_IS_FILE_ICON(icon)) {
        // g_file_get_path returns an allocated string or null, for instance for a file with no
        // local path; g_free releases it.
        const std::unique_ptr<gchar, decltype(&g_free)> path(
            g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))), &g_free);
        return path ? QString::fromLocal8Bit(path.get()) : QString();
    }
    return {};
}

DesktopEntry LookUpEntry(const QString& mimeType) {
    // FALSE lets the default be any application, not only one that supports URIs.
    GAppInfo* const found = g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE);
    if (found == nullptr) {
        return {};
    }
    // The shared_ptr takes over GIO's reference, so every cached copy of the entry shares it and
    // the last copy releases it.
    const std::shared_ptr<GAppInfo> info(found, GObjectRelease());
    const char* executable = g_app_info_get_executable(info.get());
    return {FullProgramPath(executable != nullptr ? QString::fromLocal8Bit(executable) : QString()),
            IconOf(info.get()), info};
}

// A launch context whose environment is the host's block, in place of the process's own.
std::unique_ptr<GAppLaunchContext, GObjectRelease> LaunchContext() {
    std::unique_ptr<GAppLaunchContext, GObjectRelease> context(g_app_launch_context_new());
    const QStringList block = CurrentHost().environment->Block();
    QStringList names;
    // Each NAME=VALUE entry of the host's block is set in the context. Entries with no '=', or
    // with '=' first, are ignored.
    for (const QString& entry : block) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0) {
            names.append(entry.left(equals));
            g_app_launch_context_setenv(context.get(), entry.left(equals).toLocal8Bit().constData(),
                                        entry.sliced(equals + 1).toLocal8Bit().constData());
        }
    }
    // Every variable of this process that the block does not name is then unset, so the program
    // sees only the host's block.
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> inherited(g_get_environ(), &g_strfreev);
    for (gchar** entry = inherited.get(); *entry != nullptr; ++entry) {
        const QString name = QString::fromLocal8Bit(*entry).section(u'=', 0, 0);
        if (!names.contains(name)) {
            g_app_launch_context_unsetenv(context.get(), name.toLocal8Bit().constData());
        }
    }
    return context;
}

// Runs in the started program's process before it is executed.
void EnterFolder(gpointer folder) {
    // If the folder cannot be entered, the child ends with status 127 before the program is
    // executed.
    if (folder != nullptr && chdir(static_cast<const char*>(folder)) != 0) {
        _exit(127);
    }
}

// Each MIME type is looked up once, and an empty result is cached as well, so the lookup is not
// repeated. The mutex serialises callers on different threads, and the entry is returned as a
// copy.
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

QString GioDesktopApplications::OpenWithDefaultProgram(const QString& hostPath,
                                                       const QString& folder) const {
    // Qt's MIME database determines the file's type, and GIO is then asked for that type.
    const QString type = QMimeDatabase().mimeTypeForFile(hostPath).name();
    const DesktopEntry entry = CachedEntry(type);
    // Only a desktop-entry application can be launched here with a working folder. Any other
    // result is reported as no program.
    if (!entry.info || !G_IS_DESKTOP_APP_INFO(entry.info.get())) {
        return NoDefaultProgramText(type);
    }
    const std::unique_ptr<GFile, GObjectRelease> file(
        g_file_new_for_path(QFile::encodeName(hostPath).constData()));
    const std::unique_ptr<gchar, decltype(&g_free)> uri(g_file_get_uri(file.get()), &g_free);
    // A one-element list built on the stack; uri keeps ownership of the string.
    GList uris{uri.get(), nullptr, nullptr};
    // Kept in a variable so the pointer given to EnterFolder stays valid during the launch. An
    // empty folder passes null, so the child stays in the current folder.
    QByteArray folderBytes = QFile::encodeName(folder);
    const auto context = LaunchContext();
    GError* error = nullptr;
    // The launch of GIO's own that can also set the program's working folder.
    const gboolean started = g_desktop_app_info_launch_uris_as_manager(
        G_DESKTOP_APP_INFO(entry.info.get()), &uris, context.get(), G_SPAWN_SEARCH_PATH,
        &EnterFolder, folder.isEmpty() ? nullptr : folderBytes.data(), nullptr, nullptr, &error);
    if (started) {
        return {};
    }
    const QString reason = error != nullptr ? QString::fromUtf8(error->message) : QString();
    g_clear_error(&error);
    return reason;
}

QString NoDefaultProgramText(const QString& mimeType) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    // Uses the type's description when the database has one, otherwise the MIME name itself.
    return QStringLiteral("Für Dateien dieses Typs (%1) ist kein Programm eingerichtet.")
        .arg(type.comment().isEmpty() ? mimeType : type.comment());
}

QString AssociatedProgramIcon(const QString& hostPath) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(hostPath);
    // Goes through the current host's desktop object, so whatever implementation is installed
    // there answers.
    return CurrentHost().desktop->DefaultProgramIconFor(type.name());
}

} // namespace morvek::platform
