#include "platform/portal_arguments.h"

#include "platform/path_mapping.h"

#include <QFileInfo>

namespace morvek::platform {
namespace {

// Only texts that hold what a host path never does: a backslash, or a drive letter.
bool MayBePortalPath(const QString& argument) {
    const bool drive = argument.size() >= 3 && argument[1] == u':' &&
                       (argument[2] == u'\\' || argument[2] == u'/') && argument[0].isLetter();
    return drive || argument.contains(u'\\');
}

} // namespace

QStringList HostArguments(const QStringList& arguments) {
    QStringList mapped;
    for (const QString& argument : arguments) {
        const QString hostPath = MayBePortalPath(argument) ? HostPath(argument) : QString();
        mapped.append(!hostPath.isEmpty() && QFileInfo::exists(hostPath) ? hostPath : argument);
    }
    return mapped;
}

} // namespace morvek::platform
