#include "postgres_cluster.h"
#include "support/printers.h"
#include "test_queries.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace morvek::database::test {
namespace {

bool ProcessExists(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// A cluster that is stopped leaves neither its server nor its folder behind, so that the
// next one starts cleanly.
TEST(PostgresCluster, StopsItsServerAndRemovesItsFolder) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        pid_t pid = 0;
        QString folder;
        {
            const PostgresCluster cluster;
            ASSERT_TRUE(cluster.IsRunning()) << cluster.Error().toStdString();
            pid = cluster.PostmasterPid();
            folder = cluster.Folder();
            EXPECT_TRUE(ProcessExists(pid));
            const QueryResult result = Query(cluster.Connection(), QStringLiteral("SELECT 1 AS x"));
            ASSERT_EQ(result.rows.size(), 1U) << result.error.Text().toStdString();
        }
        EXPECT_FALSE(ProcessExists(pid));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// Without the server programs the PostgreSQL tests fail and say what is missing.
TEST(PostgresCluster, WithoutServerProgramsSaysWhatIsMissing) {
    const QTemporaryDir emptyInstall;
    const PostgresCluster cluster(emptyInstall.path());
    EXPECT_FALSE(cluster.IsRunning());
    EXPECT_TRUE(cluster.Error().contains(QStringLiteral("initdb")))
        << cluster.Error().toStdString();
    EXPECT_TRUE(cluster.Error().contains(QStringLiteral("install-deps")))
        << cluster.Error().toStdString();
}

} // namespace
} // namespace morvek::database::test
