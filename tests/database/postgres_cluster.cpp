#include "postgres_cluster.h"

#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvek::database::test {
namespace {

const QString kPort = QStringLiteral("5432");
const QString kUser = QStringLiteral("morvek");
const QString kDatabase = QStringLiteral("morvek");
const QString kServerUserWhenRoot = QStringLiteral("nobody");
constexpr int kProgramTimeoutMs = 60000;
constexpr int kExitTimeoutMs = 10000;
constexpr qint64 kLogTailBytes = 4096;

const QStringList kPrograms = {QStringLiteral("initdb"), QStringLiteral("pg_ctl"),
                               QStringLiteral("createdb")};

// The bin folder of the newest version that has every program the cluster needs; empty when
// there is none.
QString NewestBinFolder(const QString& installRoot) {
    QString newest;
    QVersionNumber newestVersion;
    for (const QString& name : QDir(installRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(name);
        const QString bin = installRoot + u'/' + name + QStringLiteral("/bin");
        const bool complete =
            std::all_of(kPrograms.begin(), kPrograms.end(),
                        [&](const QString& p) { return QFileInfo(bin + u'/' + p).isExecutable(); });
        if (complete && !version.isNull() && version > newestVersion) {
            newest = bin;
            newestVersion = version;
        }
    }
    return newest;
}

// A value in single quotes for postgresql.conf.
QString ConfValue(QString value) {
    return u'\'' + value.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString FileTail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    file.seek(std::max<qint64>(0, file.size() - kLogTailBytes));
    return QString::fromLocal8Bit(file.read(kLogTailBytes));
}

// Blocks until the process has ended, or the timeout has passed.
void WaitForExit(int pidfd) {
    pollfd exited{pidfd, POLLIN, 0};
    ::poll(&exited, 1, kExitTimeoutMs);
}

} // namespace

PostgresCluster::PostgresCluster(const QString& installRoot)
    : dir(QDir::tempPath() + QStringLiteral("/morvek-pg-XXXXXX")) {
    if (!Start(installRoot)) {
        Stop();
    }
}

PostgresCluster::~PostgresCluster() {
    Stop();
}

QString PostgresCluster::Connection() const {
    // psqlODBC takes a Servername that begins with "/" as the folder of the server's socket.
    // CommLog and Debug are off so that the driver writes no log files of its own for the
    // connection.
    return QStringLiteral("DRIVER={PostgreSQL Unicode};Servername=") + Folder() +
           QStringLiteral(";Port=") + kPort + QStringLiteral(";Database=") + kDatabase +
           QStringLiteral(";Username=") + kUser + QStringLiteral(";CommLog=0;Debug=0");
}

bool PostgresCluster::Start(const QString& installRoot) {
    binFolder = NewestBinFolder(installRoot);
    if (binFolder.isEmpty()) {
        error = QStringLiteral("No PostgreSQL server programs (") + kPrograms.join(u", ") +
                QStringLiteral(") in ") + installRoot +
                QStringLiteral("/<version>/bin: scripts/install-deps installs them");
        return false;
    }
    if (!dir.isValid()) {
        error = QStringLiteral("Cannot create a temporary folder: ") + dir.errorString();
        return false;
    }
    const QString socket = Folder() + QStringLiteral("/.s.PGSQL.") + kPort;
    if (socket.toLocal8Bit().size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
        error = QStringLiteral("The socket path is too long for a Unix socket: ") + socket;
        return false;
    }
    if (::geteuid() == 0) {
        serverUser = kServerUserWhenRoot;
        const passwd* user = ::getpwnam(serverUser.toLocal8Bit().constData());
        if (user == nullptr ||
            ::chown(QFile::encodeName(Folder()).constData(), user->pw_uid, user->pw_gid) != 0) {
            error = QStringLiteral("Cannot give the cluster's folder to the user ") + serverUser;
            return false;
        }
    }
    if (!InitCluster() || !Configure()) {
        return false;
    }
    // pg_ctl leaves the server behind as an orphan. As the subreaper of its descendants this
    // process can reap it when it stops, where the system's first process may leave it a
    // zombie that still holds its process id.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
    const QString log = dir.filePath(QStringLiteral("server.log"));
    // -w waits until the server accepts connections, or fails after the timeout.
    const bool started = Run(QStringLiteral("pg_ctl"),
                             {QStringLiteral("start"), QStringLiteral("-D"), DataFolder(),
                              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("30"),
                              QStringLiteral("-s"), QStringLiteral("-l"), log},
                             true);
    // Also after a failed start, so that a server that came up late is stopped all the same.
    postmasterPid = ReadPostmasterPid();
    if (!started) {
        error += QStringLiteral("\nServer log:\n") + FileTail(log);
        return false;
    }
    if (postmasterPid <= 0) {
        error = QStringLiteral("The server started but wrote no process id");
        return false;
    }
    ready = Run(QStringLiteral("createdb"),
                {QStringLiteral("-h"), Folder(), QStringLiteral("-p"), kPort, QStringLiteral("-U"),
                 kUser, kDatabase},
                false);
    return ready;
}

bool PostgresCluster::InitCluster() {
    // The server user's trust on the socket in a folder that only it can enter is the whole
    // authentication a throw-away cluster needs; without fsync it is created in a fraction of
    // the time.
    return Run(QStringLiteral("initdb"),
               {QStringLiteral("-D"), DataFolder(), QStringLiteral("-U"), kUser,
                QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
                QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C")},
               true);
}

// Settings that the server reads from its configuration file rather than from a command line
// that pg_ctl would pass through a shell.
bool PostgresCluster::Configure() {
    QFile conf(DataFolder() + QStringLiteral("/postgresql.conf"));
    const QString settings = QStringLiteral("\nlisten_addresses = ''\nunix_socket_directories = ") +
                             ConfValue(Folder()) + QStringLiteral("\nport = ") + kPort +
                             QStringLiteral("\nfsync = off\n");
    if (!conf.open(QIODevice::Append) || conf.write(settings.toUtf8()) < 0) {
        error = QStringLiteral("Cannot write the server's settings: ") + conf.errorString();
        return false;
    }
    return true;
}

bool PostgresCluster::Run(const QString& program, const QStringList& arguments, bool asServerUser) {
    morvek::test::ToolOptions options;
    options.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    options.workingDirectory = Folder(); // one the server user may enter
    options.timeoutMs = kProgramTimeoutMs;
    const QString path = binFolder + u'/' + program;
    const morvek::test::ToolRun run =
        asServerUser && !serverUser.isEmpty()
            ? morvek::test::RunTool(
                  QStringLiteral("runuser"),
                  QStringList{QStringLiteral("-u"), serverUser, QStringLiteral("--"), path} +
                      arguments,
                  options)
            : morvek::test::RunTool(path, arguments, options);
    if (run.exitCode == 0) {
        return true;
    }
    error = program + QStringLiteral(" failed (exit code ") + QString::number(run.exitCode) +
            QStringLiteral("): ") + QString::fromLocal8Bit(run.out + run.err);
    return false;
}

pid_t PostgresCluster::ReadPostmasterPid() const {
    QFile pidFile(DataFolder() + QStringLiteral("/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return static_cast<pid_t>(pidFile.readLine().trimmed().toInt());
}

void PostgresCluster::Stop() {
    ready = false;
    if (postmasterPid <= 0) {
        return;
    }
    const auto pidfd = static_cast<int>(::syscall(SYS_pidfd_open, postmasterPid, 0));
    if (!Run(QStringLiteral("pg_ctl"),
             {QStringLiteral("stop"), QStringLiteral("-D"), DataFolder(), QStringLiteral("-m"),
              QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("-s")},
             true)) {
        ::kill(postmasterPid, SIGKILL);
    }
    if (pidfd >= 0) {
        WaitForExit(pidfd);
        ::close(pidfd);
    }
    ::waitpid(postmasterPid, nullptr, WNOHANG);
    postmasterPid = 0;
}

namespace {

std::unique_ptr<PostgresCluster>& SharedCluster() {
    static std::unique_ptr<PostgresCluster> cluster;
    return cluster;
}

class StopSharedCluster final : public testing::Environment {
public:
    void TearDown() override { SharedCluster().reset(); }
};

[[maybe_unused]] testing::Environment* const kStopSharedCluster =
    testing::AddGlobalTestEnvironment(new StopSharedCluster);

} // namespace

PostgresCluster& SharedPostgresCluster() {
    std::unique_ptr<PostgresCluster>& cluster = SharedCluster();
    if (!cluster) {
        cluster = std::make_unique<PostgresCluster>();
    }
    return *cluster;
}

} // namespace morvek::database::test
