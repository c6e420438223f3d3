/*
 * Decides which files an update may delete, deletes them with retries and then removes an emptied
 * work folder. The check asks for an absolute path that is already clean and has the updater's
 * file name. That file must lie directly in the temporary folder or in an all-digit folder right
 * below it.
 */
#include "update/updater_file.h"

#include "base/ascii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace morvek::update {
namespace {

constexpr int kDeleteAttempts = 100;
constexpr unsigned long kDeleteIntervalMs = 100;

QString WithoutTrailingSeparators(QString path) {
    // `size > 1` keeps a lone "/" as it is.
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\'))) {
        path.chop(1);
    }
    return path;
}

bool IsWorkFolderName(const QString& name) {
    return !name.isEmpty() &&
           std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool IsUpdaterWorkFile(const QString& path, const QString& tempFolder) {
    const QFileInfo file(path);
    // Comparing with cleanPath rejects ".", ".." and doubled separators anywhere in the path.
    if (!file.isAbsolute() || QDir::cleanPath(path) != path ||
        file.fileName() != kUpdaterFileName) {
        return false;
    }
    const QString temp = QDir::cleanPath(tempFolder);
    const QFileInfo folder(file.path());
    if (folder.filePath() == temp) {
        return true;
    }
    // folder.path() is the work folder's parent: for "/tmp/123/" plus the file, the parent is
    // "/tmp" and the name "123".
    return folder.path() == temp && IsWorkFolderName(folder.fileName()) && !folder.isSymLink();
}

void DeleteUpdaterFile(const QString& path, const QString& tempFolder) {
    // Stops as soon as the file is gone; a file still there after 100 tries is left.
    for (int attempt = 0; attempt < kDeleteAttempts && QFileInfo::exists(path); ++attempt) {
        if (attempt > 0) {
            QThread::msleep(kDeleteIntervalMs);
        }
        QFile::remove(path);
    }
    RemoveWorkFolder(QFileInfo(path).path(), tempFolder);
}

void RemoveWorkFolder(const QString& folder, const QString& tempFolder) {
    if (!base::EqualsNoCase(WithoutTrailingSeparators(folder),
                            WithoutTrailingSeparators(tempFolder))) {
        // rmdir removes only an empty folder, so a folder that holds other files stays.
        QDir().rmdir(folder);
    }
}

} // namespace morvek::update
