/*
 * Tests the path helpers. SplitPath breaks a path into drive, folder, name and extension, and also
 * finds a mapped drive's network source and server name. FullPath resolves only host paths.
 * ServerOfUnc and WithoutTrailingSeparators work on plain text. The fake host supplies the drive
 * settings and mount table that SplitPath consults.
 */
#include "platform/portal_path.h"
#include "support/fake_host.h"
#include "support/printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

TEST(SplitPath, SplitsLikeThePlatform) {
    test::FakeHost host;
    const struct {
        const char16_t* path;
        const char16_t *drive, *folder, *name, *extension;
    } cases[] = {
        {u"C:\\a\\b\\seite.xml", u"C:", u"\\a\\b\\", u"seite", u".xml"},
        {u"C:seite", u"C:", u"", u"seite", u""},
        {u"\\\\host\\share\\dir", u"", u"\\\\host\\share\\", u"dir", u""},
        {u"/home/u/archiv.tar.gz", u"", u"/home/u/", u"archiv.tar", u".gz"},
        {u"a/b\\c.d/e", u"", u"a/b\\c.d/", u"e", u""},
        {u"", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        const CPathParts parts = SplitPath(QString::fromUtf16(c.path));
        EXPECT_EQ(parts.drive, QString::fromUtf16(c.drive));
        EXPECT_EQ(parts.folder, QString::fromUtf16(c.folder));
        EXPECT_EQ(parts.name, QString::fromUtf16(c.name));
        EXPECT_EQ(parts.extension, QString::fromUtf16(c.extension));
    }
    EXPECT_EQ(FolderOfPath(QStringLiteral("C:\\a\\b.xml")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("C:\\a\\b.xml")), QStringLiteral("b.xml"));
    // A 300-character name is cut to 255 characters.
    EXPECT_EQ(SplitPath(QString(300, u'n')).name.size(), 255);
}

// S maps to /mnt/s/sub, which lies under the cifs mount /mnt/s of //host.domain/share. The mapping
// is therefore that source in backslashes with "sub" appended, and the server is "host", cut at
// the first dot. C maps to / on an ext4 device, which is not a network source, so both fields stay
// empty.
TEST(SplitPath, FindsServerAndDriveMapping) {
    test::FakeHost host;
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("S"),
                           QStringLiteral("/mnt/s/sub"));
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("C"), QStringLiteral("/"));
    host.mounts.mounts = {
        {QStringLiteral("/"), QStringLiteral("/dev/vda1"), QStringLiteral("ext4"), false},
        {QStringLiteral("/mnt/s"), QStringLiteral("//host.domain/share"), QStringLiteral("cifs"),
         false},
    };
    const CPathParts network = SplitPath(QStringLiteral("S:\\dir\\start.xml"));
    EXPECT_EQ(network.driveMapping, QStringLiteral("\\\\host.domain\\share\\sub"));
    EXPECT_EQ(network.serverName, QStringLiteral("host"));

    const CPathParts local = SplitPath(QStringLiteral("C:\\dir"));
    EXPECT_EQ(local.driveMapping, QString());
    EXPECT_EQ(local.serverName, QString());

    // A bare drive is not looked up on the network.
    EXPECT_EQ(SplitPath(QStringLiteral("S:")).serverName, QString());

    // A UNC path names its server directly but has no drive, so there is no drive mapping.
    const CPathParts unc = SplitPath(QStringLiteral("\\\\host.domain\\share\\dir"));
    EXPECT_EQ(unc.serverName, QStringLiteral("host"));
    EXPECT_EQ(unc.driveMapping, QString());
}

// Relative host paths are resolved against the current folder, with backslashes treated as
// separators, and "." and ".." are removed. Paths with a drive letter or UNC prefix are returned
// untouched, even with dots in them.
TEST(FullPath, MakesHostPathsAbsoluteAndCleanAndLeavesPortalTextsAlone) {
    const QString here = QDir::currentPath();
    const struct {
        QString path, expected;
    } cases[] = {
        {QStringLiteral("./p1/../p1/Start.xml"), QDir::cleanPath(here + u"/p1/Start.xml")},
        {QStringLiteral("p1\\.\\..\\p1\\Start.xml"), QDir::cleanPath(here + u"/p1/Start.xml")},
        {QStringLiteral("Start.xml"), QDir::cleanPath(here + u"/Start.xml")},
        {QStringLiteral("/srv/a/./p1/../p1/Start.xml"), QStringLiteral("/srv/a/p1/Start.xml")},
        {QStringLiteral("C:\\a\\..\\.\\Start.xml"), QStringLiteral("C:\\a\\..\\.\\Start.xml")},
        {QStringLiteral("c:a\\..\\Start.xml"), QStringLiteral("c:a\\..\\Start.xml")},
        {QStringLiteral("\\\\host\\share\\..\\Start.xml"),
         QStringLiteral("\\\\host\\share\\..\\Start.xml")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FullPath(c.path), c.expected) << c.path.toStdString();
    }
}

// Text that does not start with two backslashes gives an empty server. WithoutTrailingSeparators
// strips slashes and backslashes alike, so "X:\/\" becomes "X:".
TEST(ServerOfUnc, CutsAtTheFirstDotThenAtTheFirstBackslash) {
    EXPECT_EQ(ServerOfUnc(QStringLiteral("\\\\srv\\share")), QStringLiteral("srv"));
    EXPECT_EQ(ServerOfUnc(QStringLiteral("\\\\srv.a.b\\share")), QStringLiteral("srv"));
    EXPECT_EQ(ServerOfUnc(QStringLiteral("\\\\")), QString());
    EXPECT_EQ(ServerOfUnc(QStringLiteral("C:\\x")), QString());
    EXPECT_EQ(WithoutTrailingSeparators(QStringLiteral("X:\\/\\")), QStringLiteral("X:"));
}

} // namespace
} // namespace morvek::platform
