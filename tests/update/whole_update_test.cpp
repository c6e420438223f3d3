// A whole update with real processes: an installed copy of the viewer (a stand-in speaking the
// same protocol through the same code) starts the updater built with the test key, which
// installs from a signed update folder made by tools/make-update-folder.
#include "support/fixtures.h"
#include "support/tool_run.h"
#include "ui/support/wait_until.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace morvek::update {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList Lines(const QString& path) {
    // SkipEmptyParts drops the empty piece after the final line end.
    return QString::fromUtf8(Bytes(path)).split(u'\n', Qt::SkipEmptyParts);
}

class WholeUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        // All locations the processes touch live under one temporary root. RunUpdate points TMPDIR
        // and the XDG variables at them.
        for (const char* folder : {"tmp", "config", "runtime", "installed"}) {
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromUtf8(folder)));
        }
        // The runtime folder is made accessible to its owner only, as XDG runtime folders are
        // expected to be.
        ASSERT_TRUE(QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner |
                                                               QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner));
        ASSERT_TRUE(QFile::copy(QStringLiteral(MORVEK_VIEWER_STAND_IN), Installed()));
        oldProgram = Bytes(Installed());
        // The newer program runs like the old one; its trailer makes it another file.
        newProgram = oldProgram + QByteArray("\nMorvek 2,0,0,0\n");
        // The file the update folder is made from, which the update should install.
        WriteBytes(Path("morvek"), newProgram);
        QSettings settings(Path("config/Velloran/Morvek.conf"), QSettings::IniFormat);
        // The update source goes into the configuration that child processes find through
        // XDG_CONFIG_HOME. The settings object is written out when it leaves scope at the end of
        // SetUp.
        settings.setValue(QStringLiteral("Update/Quelle"), Path("updates"));
    }

    QString Path(const char* relative) const {
        return root.path() + u'/' + QString::fromUtf8(relative);
    }
    QString Installed() const { return Path("installed/morvek"); }

    void MakeUpdateFolder(const char* version) {
        // Arguments in order: the program to ship, its version, the secret test key, the output
        // folder and the signer.
        const test::ToolRun run = test::RunTool(QStringLiteral(MORVEK_MAKE_UPDATE_FOLDER),
                                                {Path("morvek"), QString::fromUtf8(version),
                                                 test::FixturePath("update/test_key.secret"),
                                                 Path("updates"), QStringLiteral(MORVEK_SIGNER)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    // Starts the installed viewer, which starts the update, and waits until the last viewer
    // has ended.
    void RunUpdate(int viewerRuns) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // TMPDIR sends the updater and its work folder into the root's tmp folder, which
        // ExpectTemporaryFolderClean inspects afterwards.
        environment.insert(QStringLiteral("TMPDIR"), Path("tmp"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The report file is where LastReportLine reads the outcome.
        environment.insert(QStringLiteral("MORVEK_UPDATE_UNATTENDED"), Path("report.txt"));
        QProcess viewer;
        viewer.setProcessEnvironment(environment);
        viewer.start(Installed(), {Path("record.txt"), QStringLiteral("/USER=ute"),
                                   QStringLiteral("Start.xml")});
        // Only the first viewer is a child of this process. A restarted viewer is seen through its
        // "ende" line in the record file.
        ASSERT_TRUE(viewer.waitForFinished(10000));
        EXPECT_EQ(viewer.exitCode(), 0) << viewer.readAllStandardError().toStdString();
        ASSERT_TRUE(test::WaitUntil(
            [&] { return Lines(Path("record.txt")).count(QStringLiteral("ende")) == viewerRuns; },
            10000))
            << Lines(Path("record.txt")).join(u'|').toStdString();
    }

    QString StartLine(const QByteArray& program) const {
        return QStringLiteral("start %1 /USER=ute Start.xml").arg(program.size());
    }

    // Neither an updater nor a work folder is left in the temporary folder.
    void ExpectTemporaryFolderClean() const {
        QStringList left;
        // Hidden entries and subfolders are included, so any leftover anywhere under tmp fails the
        // test.
        for (QDirIterator it(Path("tmp"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            left.append(it.next());
        }
        EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
        // The installed folder must hold only the program: no backup or download beside it.
        EXPECT_EQ(QDir(Path("installed")).entryList(QDir::Files),
                  QStringList{QStringLiteral("morvek")});
    }

    QString LastReportLine() const {
        const QStringList lines = Lines(Path("report.txt"));
        return lines.isEmpty() ? QString() : lines.back();
    }

    QTemporaryDir root;
    QByteArray oldProgram;
    QByteArray newProgram;
};

TEST_F(WholeUpdateTest, ANewerSignedVersionReplacesTheViewerWhichStartsAgainWithItsArguments) {
    MakeUpdateFolder("2,0,0,0");
    // Two runs: the old viewer that starts the update, then the restarted new one.
    RunUpdate(2);
    EXPECT_EQ(Bytes(Installed()), newProgram);
    EXPECT_EQ(Lines(Path("record.txt")),
              (QStringList{StartLine(oldProgram), QStringLiteral("ende"), StartLine(newProgram),
                           QStringLiteral("ende")}));
    EXPECT_EQ(LastReportLine(),
              QStringLiteral("Morvek 2,0,0,0 wurde installiert und neu gestartet."));
    ExpectTemporaryFolderClean();
}

struct Refusal {
    // The name becomes the test instance's name. `version` is passed to the tool, `spoil` changes
    // the update folder or the installed file afterwards, and `reason` must appear in the last
    // report line.
    const char* name;
    const char* version;
    std::function<void(const QString& updates, const QString& installed)> spoil;
    const char* reason;
};

class RefusedUpdateTest : public WholeUpdateTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedUpdateTest, ChangesNothingAndSaysWhy) {
    MakeUpdateFolder(GetParam().version);
    GetParam().spoil(Path("updates"), Installed());
    // Only the first viewer runs, since a refused update restarts nothing.
    RunUpdate(1);
    EXPECT_EQ(Bytes(Installed()), oldProgram);
    EXPECT_EQ(Lines(Path("record.txt")),
              (QStringList{StartLine(oldProgram), QStringLiteral("ende")}));
    EXPECT_TRUE(LastReportLine().contains(QString::fromUtf8(GetParam().reason)))
        << LastReportLine().toStdString();
    ExpectTemporaryFolderClean();
}

void FlipLastByte(const QString& path) {
    QByteArray bytes = Bytes(path);
    // Flips the lowest bit of the last byte. The file must not be empty.
    bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
    WriteBytes(path, bytes);
}

// The package manager's files belong to another user (as root: to nobody).
void MakeUnwritable(const QString&, const QString& installed) {
    // Running as root, permission bits do not stop writing, so the file is handed to uid and gid
    // 65534 instead. Otherwise the owner's write bit is removed.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(installed).constData(), 65534, 65534), 0);
    } else {
        QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedUpdateTest,
    testing::Values(
        Refusal{"BadSignature", "2,0,0,0",
                [](const QString& updates, const QString&) {
                    FlipLastByte(updates + QStringLiteral("/update.json.sig"));
                },
                "Die Signatur des Updates ist ungültig."},
        Refusal{"MissingSignature", "2,0,0,0",
                [](const QString& updates, const QString&) {
                    QFile::remove(updates + QStringLiteral("/update.json.sig"));
                },
                "Das Update ist nicht signiert"},
        Refusal{"WrongHash", "2,0,0,0",
                [](const QString& updates, const QString&) {
                    FlipLastByte(updates + QStringLiteral("/morvek"));
                },
                "Die Prüfsumme von morvek stimmt nicht."},
        Refusal{"OlderVersion", "0,9,9,9", [](const QString&, const QString&) {},
                "Die angebotene Version 0,9,9,9 ist nicht neuer als die installierte Version "
                "1,0,0,0."},
        Refusal{"UnwritableProgram", "2,0,0,0", MakeUnwritable,
                "Das Update muss über den Paketmanager kommen."}),
    [](const testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

} // namespace
} // namespace morvek::update
