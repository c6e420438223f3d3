/*
 * IsUpdaterWorkFile decides which paths DeleteUpdaterFile may remove, relative to a given
 * temporary folder. Only a file named exactly Trenvik.exe qualifies, either directly in that
 * folder or one level down in a folder named only by digits. The check rejects links, ".." steps,
 * relative paths and places outside that folder. Deleting also removes the digit-named work folder
 * but leaves the temporary folder in place.
 */
#include "update/updater_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::update {
namespace {

TEST(UpdaterFileTest, OnlyAnUpdaterInTheTemporaryFolderOrAWorkFolderMayBeDeleted) {
    QTemporaryDir temp;
    const QString t = temp.path();
    ASSERT_TRUE(QDir(t).mkdir(QStringLiteral("real")));
    // "555" is a digit-named link to a real folder, and the file inside it must still be refused.
    ASSERT_TRUE(QFile::link(t + QStringLiteral("/real"), t + QStringLiteral("/555")));
    struct Case {
        QString path;
        bool deletable;
    };
    // Beyond the two allowed places, the cases cover the name's case, other file names, non-digit
    // and nested folders, ".." steps, the link, an unrelated absolute path, a relative path and
    // the empty string.
    const Case cases[] = {
        {t + QStringLiteral("/Trenvik.exe"), true},
        {t + QStringLiteral("/4711/Trenvik.exe"), true},
        {t + QStringLiteral("/4711/trenvik.exe"), false},
        {t + QStringLiteral("/4711/Morvek.conf"), false},
        {t + QStringLiteral("/abc/Trenvik.exe"), false},
        {t + QStringLiteral("/47a1/Trenvik.exe"), false},
        {t + QStringLiteral("/1/2/Trenvik.exe"), false},
        {t + QStringLiteral("/4711/../../Trenvik.exe"), false},
        {t + QStringLiteral("/555/Trenvik.exe"), false},
        {QStringLiteral("/home/user/Trenvik.exe"), false},
        {QStringLiteral("4711/Trenvik.exe"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUpdaterWorkFile(c.path, t + u'/'), c.deletable) << c.path.toStdString();
    }
}

TEST(UpdaterFileTest, DeletingRemovesTheWorkFolderButNeverTheTemporaryFolder) {
    QTemporaryDir temp;
    const QString t = temp.path() + u'/';
    ASSERT_TRUE(QDir(t).mkdir(QStringLiteral("4711")));
    for (const QString& path :
         QStringList{t + QStringLiteral("4711/Trenvik.exe"), t + QStringLiteral("Trenvik.exe")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DeleteUpdaterFile(t + QStringLiteral("4711/Trenvik.exe"), t);
    DeleteUpdaterFile(t + QStringLiteral("Trenvik.exe"), t);
    EXPECT_FALSE(QFileInfo::exists(t + QStringLiteral("4711")));
    EXPECT_FALSE(QFileInfo::exists(t + QStringLiteral("Trenvik.exe")));
    // The temporary folder itself must survive both deletions.
    EXPECT_TRUE(QFileInfo(t).isDir());
}

} // namespace
} // namespace morvek::update
