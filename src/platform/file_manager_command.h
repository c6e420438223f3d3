#pragma once

#include <QString>
#include <QStringList>

namespace morvek::platform {

struct DetachedCommand {
    QString program;
    QStringList arguments;

    bool operator==(const DetachedCommand&) const = default;
};

// How the desktop's file manager is asked to show a host path. A file is selected in its
// folder by a file manager that offers this over D-Bus (org.freedesktop.FileManager1); without
// one its folder is opened. A folder is opened itself; an empty path, or one that names nothing,
// opens the home folder. Paths reach the shell only as positional arguments.
DetachedCommand FileManagerCommand(const QString& hostPath);

} // namespace morvek::platform
