#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace morvek::database::test {

// A throw-away PostgreSQL cluster in a temporary folder, reachable only through a Unix socket
// in that folder (no TCP port). initdb refuses root, so under root the server runs as the
// unprivileged user "nobody", which then owns the folder. The destructor stops the server and
// removes the folder, also after a failed test.
class PostgresCluster final {
public:
    // Creates and starts a cluster with the server programs of the newest version installed
    // below `installRoot` (Debian keeps them in <installRoot>/<version>/bin).
    explicit PostgresCluster(const QString& installRoot = QStringLiteral("/usr/lib/postgresql"));
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool IsRunning() const { return ready; }
    // Why the cluster did not start, with what the failing program said.
    const QString& Error() const { return error; }
    QString Folder() const { return dir.path(); }
    pid_t PostmasterPid() const { return postmasterPid; }
    // ODBC attributes that reach the cluster's database through the PostgreSQL ODBC driver.
    QString Connection() const;

private:
    bool Start(const QString& installRoot);
    bool InitCluster();
    bool Configure();
    bool Run(const QString& program, const QStringList& arguments, bool asServerUser);
    pid_t ReadPostmasterPid() const;
    void Stop();
    QString DataFolder() const { return dir.filePath(QStringLiteral("data")); }

    QTemporaryDir dir;
    QString binFolder;
    QString serverUser; // empty: the server runs as this process's user
    pid_t postmasterPid = 0;
    bool ready = false;
    QString error;
};

// The cluster that all PostgreSQL tests of a process share: started on first use, stopped and
// removed when the tests end.
PostgresCluster& SharedPostgresCluster();

} // namespace morvek::database::test
