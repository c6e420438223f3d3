/*
 * Tests HostArguments, which rewrites command-line arguments that name an existing file or folder
 * in portal spelling into host paths. It passes every other argument through unchanged.
 */
#include "platform/portal_arguments.h"
#include "support/fake_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

// An argument is rewritten only when its mapped path exists. The missing file, the unmapped drive
// Q, "/e" and "a\b" therefore stay as given. A host path with backslashes after the temporary
// folder is turned into the host file, while the bare temporary folder is left unchanged.
TEST(HostArguments, MapsPortalPathsOfExistingFilesAndLeavesTheRest) {
    test::FakeHost host;
    QTemporaryDir portal;
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("P"), portal.path());
    QDir(portal.path()).mkpath(QStringLiteral("Dokumente"));
    QFile manual(portal.filePath(QStringLiteral("Dokumente/Handbuch.txt")));
    // Opening for writing creates the file, which must exist for its portal path to be mapped.
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    const struct {
        QString argument;
        QString expected;
    } cases[] = {
        {QStringLiteral("P:\\Dokumente\\Handbuch.txt"), manual.fileName()},
        {QStringLiteral("p:/Dokumente"), portal.filePath(QStringLiteral("Dokumente"))},
        {portal.path() + QStringLiteral("\\Dokumente\\Handbuch.txt"), manual.fileName()},
        {QStringLiteral("P:\\Dokumente\\fehlt.txt"), QStringLiteral("P:\\Dokumente\\fehlt.txt")},
        {QStringLiteral("Q:\\x"), QStringLiteral("Q:\\x")},
        {QStringLiteral("/e"), QStringLiteral("/e")},
        {QStringLiteral("a\\b"), QStringLiteral("a\\b")},
        {portal.path(), portal.path()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostArguments({c.argument}), QStringList{c.expected}) << c.argument.toStdString();
    }
}

} // namespace
} // namespace morvek::platform
