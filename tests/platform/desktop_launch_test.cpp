/*
 * Launches a document with its desktop-associated program through the GIO-backed
 * GioDesktopApplications and checks what that program received. The fixture builds a private set
 * of desktop folders in a temporary directory: a recorder script, a desktop entry naming it for
 * PDF, and a user association choosing that entry. It also creates two work files, one PDF and one
 * of an unknown type. One test reads back the recorder's output to check the working folder, the
 * file argument and the environment. The other checks that an unassociated type yields a German
 * reason and starts nothing.
 */
#include "platform/desktop_applications.h"
#include "support/fake_host.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

// GIO starts the program that the user's own desktop entry and association name, the way the
// desktop does. The system's folders hold only the MIME database, so that no program of this
// machine is ever started. GIO reads the folders once per process; CTest runs every test in a
// process of its own, so the test's folders are the ones it reads.
class DesktopLaunchTest : public testing::Test {
protected:
    DesktopLaunchTest() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Path(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Path(QStringLiteral("system-config"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Path(QStringLiteral("system"))));
        QDir().mkpath(Path(QStringLiteral("system")));
        // The link to the system MIME database lets GIO recognise the PDF by its name and content,
        // while the system data folder offers no desktop entries of its own.
        QFile::link(QStringLiteral("/usr/share/mime"), Path(QStringLiteral("system/mime")));
        // The script writes the working folder, its first argument, and the probe variable
        // followed by HOME, or "ohne" when HOME is unset. It writes these to a temporary file and
        // then renames it. The test polls only for the record's existence, so the rename keeps it
        // from reading a half-written record.
        Write(QStringLiteral("recorder"),
              "#!/bin/sh\n{ pwd; echo \"$1\"; echo \"$MORVEK_PROBE ${HOME-ohne}\"; } > '" +
                  QFile::encodeName(Path(QStringLiteral("record.tmp"))) + "'\nmv '" +
                  QFile::encodeName(Path(QStringLiteral("record.tmp"))) + "' '" +
                  QFile::encodeName(Record()) + "'\n");
        QFile::setPermissions(Path(QStringLiteral("recorder")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The %f field code passes the document as one argument, so the file name with spaces
        // reaches the script intact as "$1".
        Write(QStringLiteral("data/applications/morvek-recorder.desktop"),
              "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" +
                  QFile::encodeName(Path(QStringLiteral("recorder"))) +
                  " %f\nMimeType=application/pdf;\n");
        Write(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\napplication/pdf=morvek-recorder.desktop\n");
        Write(QStringLiteral("work/Bericht mit Leerzeichen.pdf"), "%PDF-1.4\n");
        Write(QStringLiteral("work/Liste.morvek-unbekannt"), "?\n");
        // The host environment holds only MORVEK_PROBE and PATH, and no HOME, so a started program
        // that sees exactly this environment prints "gesetzt ohne".
        host.environment.variables = {{QStringLiteral("MORVEK_PROBE"), QStringLiteral("gesetzt")},
                                      {QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")}};
    }

    QString Path(const QString& relative) const { return folder.filePath(relative); }
    QString Record() const { return Path(QStringLiteral("record")); }
    // The parent folders are created first. A failed open ends only this helper through
    // ASSERT_TRUE, not the calling test.
    void Write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Members are destroyed in reverse order, so the temporary folder is removed only after
    // desktop and host are gone.
    QTemporaryDir folder;
    test::FakeHost host;
    GioDesktopApplications desktop;
};

TEST_F(DesktopLaunchTest, StartsTheTypesProgramInTheFolderWithTheHostsEnvironment) {
    const QString document = Path(QStringLiteral("work/Bericht mit Leerzeichen.pdf"));
    // An empty returned string means the launch succeeded. The second argument is the working
    // folder for the started program.
    EXPECT_EQ(desktop.OpenWithDefaultProgram(document, Path(QStringLiteral("work"))), QString());
    // The program may still be running when the call returns, so the test waits up to 5000 ms for
    // the renamed record to appear.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(Record()); }, 5000));
    QFile record(Record());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // The shell's pwd is compared with the canonical form of the work folder.
    EXPECT_EQ(lines[0], QDir(Path(QStringLiteral("work"))).canonicalPath());
    EXPECT_EQ(lines[1], document);
    EXPECT_EQ(lines[2], QStringLiteral("gesetzt ohne"));
}

// No desktop entry claims the unknown extension, so the call must return a reason instead of
// starting anything. An empty working folder is passed here.
TEST_F(DesktopLaunchTest, ATypeWithoutProgramIsToldAndStartsNothing) {
    const QString reason = desktop.OpenWithDefaultProgram(
        Path(QStringLiteral("work/Liste.morvek-unbekannt")), QString());
    EXPECT_TRUE(reason.contains(QStringLiteral("kein Programm eingerichtet")))
        << reason.toStdString();
    EXPECT_FALSE(QFile::exists(Record()));
}

} // namespace
} // namespace morvek::platform
