#include "platform/file_manager_command.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

// Runs the command against stand-ins for dbus-send and xdg-open that write their arguments,
// one a line, into "<name>.args" of the test folder.
class FileManagerCommandTest : public testing::Test {
protected:
    void InstallStandIns(int dbusExitCode) const {
        WriteStandIn(QStringLiteral("dbus-send"), dbusExitCode);
        WriteStandIn(QStringLiteral("xdg-open"), 0);
    }

    void Run(const DetachedCommand& command) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           files.Path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(files.Path(QString()));
        process.start(command.program, command.arguments);
        ASSERT_TRUE(process.waitForFinished(5000));
    }

    // The arguments a stand-in received; empty when it was not called.
    QStringList Arguments(const QString& name) const {
        QFile file(files.Path(name + QStringLiteral(".args")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // SkipEmptyParts drops the empty piece after the final newline that printf writes.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    test::TempFiles files;

private:
    void WriteStandIn(const QString& name, int exitCode) const {
        // printf '%s\n' "$@" writes each received argument on its own line, so Arguments gives
        // back the exact argument list.
        const QString script = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '") +
                               files.Path(name) + QStringLiteral(".args'\nexit ") +
                               QString::number(exitCode) + u'\n';
        const QString path = files.Write(QStringLiteral("bin/") + name, script.toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }
};

// A name that would run a command, split the D-Bus array or end the quoting if it were
// spliced into the shell text.
const QString kAwkwardFile =
    QStringLiteral("Ordner $HOME/Bericht 1, \"$(touch gehackt)\"; 'ä'.txt");

TEST_F(FileManagerCommandTest, SelectsAFileThroughDBusWithThePathOnlyAsArgument) {
    InstallStandIns(0);
    const QString file = files.Write(kAwkwardFile, "x");
    Run(FileManagerCommand(file));

    const QStringList dbus = Arguments(QStringLiteral("dbus-send"));
    // ShowItems must be the method at index 4 and the file URL the array at index 5, out of
    // exactly seven arguments.
    ASSERT_EQ(dbus.size(), 7) << dbus.join(u'|').toStdString();
    EXPECT_EQ(dbus[4], QStringLiteral("org.freedesktop.FileManager1.ShowItems"));
    const QString prefix = QStringLiteral("array:string:");
    ASSERT_TRUE(dbus[5].startsWith(prefix));
    const QString url = dbus[5].mid(prefix.size());
    // A comma in the URL would split the D-Bus string array into several items, so it must come
    // encoded.
    EXPECT_FALSE(url.contains(u',')) << url.toStdString();
    EXPECT_EQ(QUrl(url).toLocalFile(), file);
    // When dbus-send succeeds, xdg-open is never started.
    EXPECT_TRUE(Arguments(QStringLiteral("xdg-open")).isEmpty());
    EXPECT_FALSE(QFile::exists(files.Path(QStringLiteral("gehackt"))));
}

TEST_F(FileManagerCommandTest, OpensTheFilesFolderWithoutAFileManagerOnTheBus) {
    // The awkward name contains a slash, so the file lies in the subfolder "Ordner $HOME". That
    // folder, with $HOME left unexpanded, is what xdg-open must receive.
    InstallStandIns(1);
    const QString file = files.Write(kAwkwardFile, "x");
    Run(FileManagerCommand(file));

    EXPECT_EQ(Arguments(QStringLiteral("xdg-open")),
              QStringList{files.Path(QStringLiteral("Ordner $HOME"))});
    EXPECT_FALSE(QFile::exists(files.Path(QStringLiteral("gehackt"))));
}

// A folder is opened as itself. An empty path and a path that does not exist both open the home
// folder.
TEST_F(FileManagerCommandTest, OpensFoldersThemselvesAndTheHomeFolderForNothing) {
    files.Write(QStringLiteral("Ordner/a.txt"), "x");
    const struct {
        QString path;
        QString opened;
    } cases[] = {
        {files.Path(QStringLiteral("Ordner")), files.Path(QStringLiteral("Ordner"))},
        {QString(), QDir::homePath()},
        {files.Path(QStringLiteral("fehlt.txt")), QDir::homePath()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileManagerCommand(c.path),
                  (DetachedCommand{QStringLiteral("xdg-open"), {c.opened}}))
            << c.path.toStdString();
    }
}

} // namespace
} // namespace morvek::platform
