/*
 * Tests how portal paths are turned into host paths. Drive letters are resolved through the
 * "Drives" settings, UNC paths through the "Shares" settings or the host's network mounts, and
 * backslashes become slashes. MapPortalFile keeps the portal's own spelling and its folder beside
 * that host path.
 */
#include "platform/path_mapping.h"
#include "platform/portal_file.h"
#include "support/fake_host.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

TEST(HostPath, MapsDrivesSharesAndSeparators) {
    test::FakeHost host;
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("P"),
                           QStringLiteral("/srv/portal/"));
    host.settings.SetValue(QStringLiteral("Shares"), QStringLiteral("archiv/docs"),
                           QStringLiteral("/mnt/docs"));
    // The mount's source is //FileSrv.corp/Daten/, so a UNC path naming that server and share maps
    // into /mnt/daten.
    host.mounts.mounts = {{QStringLiteral("/mnt/daten"), QStringLiteral("//FileSrv.corp/Daten/"),
                           QStringLiteral("cifs"), false}};
    // The cases show what the mapping does. Drive letters match in either case, and the trailing
    // slash of the mapping is dropped, so "P:" alone gives /srv/portal. The server and share names
    // in a UNC path match regardless of case. An unknown drive or share, or a UNC path with no
    // share, gives an empty string. Relative and host paths only have their separators turned.
    const struct {
        const char16_t* portal;
        const char16_t* expected;
    } cases[] = {
        {u"P:\\Seiten\\a.xml", u"/srv/portal/Seiten/a.xml"},
        {u"p:/Seiten/a.xml", u"/srv/portal/Seiten/a.xml"},
        {u"P:a.xml", u"/srv/portal/a.xml"},
        {u"P:", u"/srv/portal"},
        {u"Q:\\a.xml", u""},
        {u"\\\\fileSRV.corp\\daten\\x\\y.pdf", u"/mnt/daten/x/y.pdf"},
        {u"\\\\archiv\\docs\\z.doc", u"/mnt/docs/z.doc"},
        {u"\\\\unbekannt\\share\\z.doc", u""},
        {u"\\\\nur-host", u""},
        {u"Seiten\\a.xml", u"Seiten/a.xml"},
        {u"/home/u/a.xml", u"/home/u/a.xml"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostPath(QString::fromUtf16(c.portal)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.portal).toStdString();
    }
}

// The mapped file carries the portal's own spelling for messages and variables beside the
// host path that is opened.
TEST(PortalFile, KeepsThePortalPathItsFolderAndTheHostPath) {
    test::FakeHost host;
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("P"),
                           QStringLiteral("/srv/portal/"));
    // The folder keeps the portal's trailing backslash, and only the host field uses the mapping.
    const PortalFile mapped = MapPortalFile(QStringLiteral("P:\\Seiten\\a.xml"));
    EXPECT_EQ(mapped.path, QStringLiteral("P:\\Seiten\\a.xml"));
    EXPECT_EQ(mapped.folder, QStringLiteral("P:\\Seiten\\"));
    EXPECT_EQ(mapped.host, QStringLiteral("/srv/portal/Seiten/a.xml"));
    EXPECT_TRUE(MapPortalFile(QStringLiteral("Q:\\a.xml")).host.isEmpty());
}

} // namespace
} // namespace morvek::platform
