/*
 * Runs the morvek-convert command-line tool as a separate process and checks its exit code,
 * standard output, standard error and the pages it writes. Run points the tool's settings and
 * temporary files into a temporary home, so each test starts without settings unless it writes one
 * with SetCheckFarbe. On success the tool prints the path of the page to show, or an address
 * unchanged. Page errors give exit code 1 with the message on standard error, and wrong command
 * lines give exit code 2 with a usage text.
 */
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/printers.h"
#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::pagegen::test {
namespace {

using namespace Qt::Literals::StringLiterals;

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs morvek-convert with settings and temporary files of its own.
class ConvertTool : public testing::Test {
protected:
    ToolRun Run(const QStringList& arguments) const {
        morvek::test::ToolOptions options;
        // The offscreen platform lets the tool run without a display.
        options.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Settings are looked up below this folder, which SetCheckFarbe fills.
        options.environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                                   home.filePath(QStringLiteral("config")));
        // A conversion without --temp creates its folder below this one.
        options.environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        options.timeoutMs = 20000;
        const morvek::test::ToolRun run =
            morvek::test::RunTool(QStringLiteral(MORVEK_CONVERT), arguments, options);
        // The tool's streams are read as UTF-8.
        return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
    }

    void SetCheckFarbe() const {
        // The tool looks for its settings file at this folder and file name below XDG_CONFIG_HOME.
        QDir().mkpath(home.filePath(QStringLiteral("config/Velloran")));
        QFile ini(home.filePath(QStringLiteral("config/Velloran/Morvek.conf")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // With this setting on, the page background changes from #FFFFFF to #BFDBFF, which the
        // colour test checks.
        ini.write("[DlgAnpassen]\nCheckFarbe=1\n");
    }

    static QString Generated(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Generated pages are written as UTF-16 little-endian.
        QStringDecoder decoder(QStringConverter::Utf16LE);
        return decoder.decode(file.readAll());
    }

    QString Out(const char* relative) const { return home.filePath(QString::fromLatin1(relative)); }

    QStringList DocumentArguments() const {
        // --var is accepted both as two arguments and as --var=Name=Value; Fixtures lets the
        // document refer to the fixture folder, and Spalte supplies the 25% column width seen in
        // the output.
        return {QStringLiteral("--temp"),
                Out("out"),
                QStringLiteral("--var"),
                QStringLiteral("Fixtures=") + morvek::test::FixturePath("pagegen"),
                QStringLiteral("--var=Spalte=25%"),
                morvek::test::FixturePath("pagegen/documents.xml")};
    }

    QTemporaryDir home;
};

TEST_F(ConvertTool, ConvertsAPageWithItsLinkedPage) {
    const ToolRun run = Run(DocumentArguments());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, u"");
    // The printed page is Datei1.htm, the converted document, and Datei0.htm is its linked page,
    // which the link names by its absolute path.
    EXPECT_EQ(run.out, Out("out/Datei1.htm") + u'\n');
    EXPECT_EQ(Generated(Out("out/Datei0.htm")),
              u"<html>\r\n<a name=\"oben\"></a>\r\n</body></html>\r\n");
    EXPECT_EQ(Generated(Out("out/Datei1.htm")),
              u"<html>\r\n<head><title>Dokumente</title>\r\n</head>\r\n"
              u"<body  style=\"background-color:#FFFFFF\"   >\r\n"
              u"<table border=\"1\" width=\"100%\"   cellspacing=\"0\">\r\n"
              u"<colgroup width=\"25%\" span=\"1\"></colgroup>\r\n"
              u"<tr><td title=\"\"><font size=\"-1\" color=\"#000000\"><b><a href=\"" +
                  Out("out/Datei0.htm") +
                  u"\">Liste</a></b></font></td><td><font size=\"-1\" color=\"#000000\"><b>"
                  u"Größe 50%</b></font></td></tr>\r\n</table>\r\n</body></html>\r\n");
}

TEST_F(ConvertTool, ReadsTheLookColourSettingLikeTheViewer) {
    SetCheckFarbe();
    const ToolRun run = Run(DocumentArguments());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Generated(Out("out/Datei1.htm"))
                    .contains(u"<body  style=\"background-color:#BFDBFF\"   >"));
}

TEST_F(ConvertTool, WithoutTempMakesAFreshFolderAndKeepsIt) {
    // TMPDIR points here; the tool makes a fresh folder whose name starts with Morvek below it and
    // keeps it after exiting, so the page can still be read.
    QDir().mkpath(Out("tmp"));
    const ToolRun run = Run({morvek::test::FixturePath("pagegen/linked.xml")});
    EXPECT_EQ(run.exitCode, 0);
    const QString target = run.out.trimmed();
    EXPECT_TRUE(target.startsWith(Out("tmp/Morvek"))) << run.out.toStdString();
    EXPECT_TRUE(target.endsWith(u"/Datei0.htm"));
    EXPECT_EQ(Generated(target), u"<html>\r\n<a name=\"oben\"></a>\r\n</body></html>\r\n");
}

TEST_F(ConvertTool, AddressesAreTheTargetAsTheyStand) {
    const ToolRun run =
        Run({QStringLiteral("--temp"), Out("out"), QStringLiteral("HTTP://host/a")});
    EXPECT_EQ(run.exitCode, 0);
    // An address is printed as given, upper case included, and nothing is written to the output
    // folder.
    EXPECT_EQ(run.out, u"HTTP://host/a\n");
    EXPECT_TRUE(QDir(Out("out")).isEmpty());
}

TEST_F(ConvertTool, MessagesGoToStandardErrorAndFail) {
    const QString programmes = morvek::test::FixturePath("pagegen/open_programme.xml");
    const QString unknownTag = morvek::test::FixturePath("pagegen/unknown_tag.xml");
    const QString missing = morvek::test::FixturePath("pagegen/missing.xml");
    // A named pipe, for a page that is not a regular file; /dev/zero gives the device case.
    const morvek::test::Fifo fifo;
    const QString notAFile = u" ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein "
                             u"Socket."_s;
    const struct {
        QString page;
        QString message;
    } cases[] = {
        {programmes, u"Tag-Fehler in Datei: " + programmes +
                         u"\nEs fehlen die Tags  <PROGRAMME> oder </PROGRAMME>.\nBeide müssen "
                         u"vorhanden sein oder keiner."},
        {unknownTag,
         u"Tag nicht erlaubt in Datei: " + unknownTag + u"\nin Zeile: (3)  <B>fett</B>\n<B>"},
        {missing, missing + u" wurde nicht gefunden."},
        {fifo.Path(), fifo.Path() + notAFile},
        {u"/dev/zero"_s, u"/dev/zero"_s + notAFile},
    };
    // Each bad page ends with exit code 1, nothing on standard output and exactly its message and
    // a newline on standard error.
    for (const auto& [page, message] : cases) {
        const ToolRun run = Run({QStringLiteral("--temp"), Out("out"), page});
        EXPECT_EQ(run.exitCode, 1) << page.toStdString();
        EXPECT_EQ(run.out, u"");
        EXPECT_EQ(run.err, message + u'\n');
    }
    // No failed conversion left a file behind.
    EXPECT_TRUE(QDir(Out("out")).isEmpty());
}

// Each value refers twice to the one before: unbounded, V26 alone would need 8 GiB.
TEST_F(ConvertTool, DoublingVariablesAreCutAndTheConversionEnds) {
    // V0 holds 64 characters, and each further argument reads like V1=%V0%%V0%, so each value
    // doubles the one before it.
    QStringList arguments{u"--temp"_s, Out("out"), u"--var"_s, u"V0="_s + QString(64, u'x')};
    for (int i = 1; i <= 26; ++i) {
        arguments += {u"--var"_s, u"V%1=%V%2%%V%2%"_s.arg(i).arg(i - 1)};
    }
    arguments.append(morvek::test::FixturePath("pagegen/linked.xml"));
    const ToolRun run = Run(arguments);
    // The values are cut, and the conversion still succeeds without any message.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Out("out/Datei0.htm") + u'\n');
    EXPECT_EQ(run.err, u"");
}

TEST_F(ConvertTool, WrongCommandLinesAreUsageErrors) {
    // The cases are no page, two pages, a --var without an equals sign, --temp with no folder, and
    // an unknown option.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("a.xml"), QStringLiteral("b.xml")},
          QStringList{QStringLiteral("--var"), QStringLiteral("novalue"), QStringLiteral("a.xml")},
          QStringList{QStringLiteral("--temp")},
          QStringList{QStringLiteral("--x"), QStringLiteral("a.xml")}}) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"usage: morvek-convert"));
    }
}

} // namespace
} // namespace morvek::pagegen::test
