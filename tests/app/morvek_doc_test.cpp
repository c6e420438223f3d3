/*
 * Tests how the document opens a portal's start file and turns its pages into generated HTML
 * through a ConvertingFrame, which records each page request, each generated target and each
 * statistics file. The fixture maps drive letters C, D, E and S onto the fixtures folder through
 * the host settings and describes that folder's medium with a mount entry, so one portal can be
 * seen as disk, stick, CD or network share. Opening sets the start context and portal variables
 * from where the start file lies, builds the area tabs and trees and converts the first page into
 * the temporary folder. Later tests cover activating items, changing areas, emptying the document,
 * the page colour and failed opens.
 */
#include "app/command_line.h"
#include "app/converting_frame.h"
#include "app/morvek_doc.h"
#include "base/log.h"
#include "config/memory_tree.h"
#include "config/navigation.h"
#include "support/fake_host.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

// Generated pages are decoded as UTF-16 little endian; a file that cannot be opened gives an empty
// string, so content checks fail instead of the test stopping.
QString ReadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder(file.readAll());
}

// The fixture portal lies in the folder "portal" of a drive; each drive letter is mounted
// from a different kind of medium.
class DocumentTest : public testing::Test {
protected:
    // The log is cleared so logText() holds only this test's lines. The login name is lower case;
    // the tests expect it upper case in the context.
    DocumentTest() {
        frame.document = &document;
        base::ClearLog();
        context.tempFolder = temp.path() + u'/';
        host.system.loginName = u"tester"_s;
        const QString fixtures = test::FixturePath("");
        for (const char* letter : {"C", "D", "E", "S"}) {
            host.settings.SetValue(u"Drives"_s, QString::fromLatin1(letter), fixtures);
        }
        // The root entry is kept first in every mount list; Mount only replaces the entry for the
        // fixtures folder.
        root = {u"/"_s, u"/dev/vda1"_s, u"ext4"_s, false};
        Mount(u"/dev/vda2"_s, u"ext4"_s);
    }

    // Each call replaces every earlier mount but the root, so the fixtures folder is on one medium
    // at a time.
    void Mount(const QString& source, const QString& fsType, bool removable = false) {
        host.mounts.mounts = {root,
                              {QDir::cleanPath(test::FixturePath("")), source, fsType, removable}};
    }
    QStringList TabLabels() const {
        QStringList labels;
        for (const auto& tab : frame.areaBar.tabs) {
            labels.append(tab.label);
        }
        return labels;
    }
    QString Variable(const QString& name) const {
        return document.Portal().variables.GetVariable(name).value_or(u"<none>"_s);
    }
    // Indexes the trees by area, not by tab; the tab of an area is its index plus tabOffset.
    config::MemoryTreeWindow& Window(size_t area) {
        return static_cast<config::MemoryTreeWindow&>(*document.Portal().areas.trees[area]->window);
    }

    test::FakeHost host;
    QTemporaryDir temp;
    config::CStartContext context;
    ConvertingFrame frame;
    CMorvekDoc document{context, frame};
    platform::MountEntry root;
};

// One start file per medium: a fixed disk, a removable stick, a CD and a share. The server is the
// drive for local media and the share's host in upper case for the share, which also gets a
// backslash drive mapping. start.left(9) is the portal folder, for example C:\portal, and
// start.left(2) the drive.
TEST_F(DocumentTest, StartLocationChoosesSectionsAndAreas) {
    const struct {
        const char16_t* start;
        QString source, fsType;
        bool removable;
        QString server, driveType, mapping, ort, secondArea;
    } cases[] = {
        {u"C:\\portal\\Start.xml",
         u"/dev/vda2"_s,
         u"ext4"_s,
         false,
         u"C:"_s,
         {},
         {},
         u"Platte"_s,
         u"Vor Ort"_s},
        {u"E:\\portal\\Start.xml",
         u"/dev/sdb1"_s,
         u"vfat"_s,
         true,
         u"E:"_s,
         u"REMOVABLE"_s,
         {},
         u"Stick"_s,
         u"Vor Ort"_s},
        {u"D:\\portal\\Start.xml",
         u"/dev/sr0"_s,
         u"iso9660"_s,
         false,
         u"D:"_s,
         u"CDROM"_s,
         {},
         u"CD"_s,
         u"Vor Ort"_s},
        {u"S:\\portal\\Start.xml",
         u"//fileserver.firma.de/portal"_s,
         u"cifs"_s,
         false,
         u"FILESERVER"_s,
         {},
         u"\\\\fileserver.firma.de\\portal"_s,
         u"Server"_s,
         u"Netzwerk"_s},
    };
    // A new document before each open matters: a second start file keeps the server of the first,
    // as a later test shows.
    for (const auto& c : cases) {
        const QString start = QString::fromUtf16(c.start);
        SCOPED_TRACE(start.toStdString());
        Mount(c.source, c.fsType, c.removable);
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_TRUE(document.OnOpenDocument(start));
        EXPECT_EQ(document.StartFile(), start);
        EXPECT_EQ(context.startDrive, start.left(2));
        EXPECT_EQ(context.serverName, c.server);
        EXPECT_EQ(context.userName, u"TESTER"_s);
        EXPECT_EQ(context.driveTypeName, c.driveType);
        EXPECT_EQ(context.driveMapping, c.mapping);
        EXPECT_EQ(Variable(u"ZORV_Root"_s), start.left(9));
        EXPECT_EQ(Variable(u"ZORV_StartLW"_s), start.left(2));
        EXPECT_EQ(Variable(u"ZORV_Server"_s), c.server);
        EXPECT_EQ(Variable(u"Ort"_s), c.ort);
        EXPECT_EQ(TabLabels(), (QStringList{u"Kalender"_s, u"Übersicht"_s, c.secondArea}));
        EXPECT_EQ(document.Portal().globalFile, start.left(9) + u"\\Global.xml"_s);
        EXPECT_EQ(frame.statisticsFiles.last(), start.left(9) + u"\\Aufrufe.sta"_s);
    }
    EXPECT_EQ(host.messages.messages, QStringList());
}

TEST_F(DocumentTest, RelativeStartPathIsMadeAbsoluteAndClean) {
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(test::FixturePath("")));
    const QString folder = QDir::currentPath() + u"/portal"_s;
    // The current folder is restored before the assertion, so a failed open cannot leave it
    // changed for later tests.
    const bool opened = document.OnOpenDocument(u"./portal/../portal/Start.xml"_s);
    QDir::setCurrent(previousFolder);
    ASSERT_TRUE(opened);
    const QString startFile = folder + u"/Start.xml"_s;
    EXPECT_EQ(document.StartFile(), startFile);
    EXPECT_EQ(Variable(u"ZORV_Root"_s), folder);
    EXPECT_EQ(document.Portal().globalFile, QString(folder + u"\\Global.xml"_s));
    EXPECT_TRUE(base::logText().contains(u"Startdatei: "_s + startFile + u"\r\n"_s));
}

// The start file lies in the root of a share: the root is just the drive, the server is the drive
// rather than the share's host, there is no mapping, and the disk's sections apply.
TEST_F(DocumentTest, StartFileInTheRootOfANetworkDriveGetsNoServer) {
    host.settings.SetValue(u"Drives"_s, u"R"_s, QDir::cleanPath(test::FixturePath("portal")));
    Mount(u"//fileserver/portal"_s, u"cifs"_s);
    ASSERT_TRUE(document.OnOpenDocument(u"R:\\Start.xml"_s));
    EXPECT_EQ(Variable(u"ZORV_Root"_s), u"R:"_s);
    EXPECT_EQ(context.serverName, u"R:"_s);
    EXPECT_TRUE(context.driveMapping.isEmpty());
    EXPECT_EQ(Variable(u"Ort"_s), u"Platte"_s);
    EXPECT_EQ(document.Portal().globalFile, u"R:\\Global.xml"_s);
    EXPECT_EQ(TabLabels(), (QStringList{u"Kalender"_s, u"Übersicht"_s, u"Vor Ort"_s}));
}

// Server and user from the command line come out in upper case and still hold after a new
// document.
TEST_F(DocumentTest, ServerAndUserFromTheCommandLineAreKept) {
    CMyCommandLineInfo commandLine;
    commandLine.ParseCommandLine({u"/SERVER=qx"_s, u"-user=bob"_s, u"C:\\portal\\Start.xml"_s},
                                 context);
    ASSERT_TRUE(document.OnOpenDocument(commandLine.fileName));
    EXPECT_EQ(context.serverName, u"QX"_s);
    EXPECT_EQ(context.userName, u"BOB"_s);
    EXPECT_EQ(Variable(u"ZORV_Server"_s), u"QX"_s);
    // The server is not the drive: only sections named after it and the standard ones apply.
    EXPECT_EQ(document.Portal().variables.appliedSections,
              QStringList{u"<Lokal name=\"standard\">"_s});
    document.OnNewDocument();
    EXPECT_EQ(context.serverName, u"QX"_s);
}

// Opening a second start file keeps the server of the first but takes the drive, tabs, trees and
// extensions from the new file; only after a new document does the share's host become the server.
TEST_F(DocumentTest, SecondStartFileKeepsTheServerUntilANewDocument) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    Mount(u"//fileserver/portal"_s, u"cifs"_s);
    ASSERT_TRUE(document.OnOpenDocument(u"S:\\portal\\Zweit.xml"_s));
    EXPECT_EQ(context.serverName, u"C:"_s);
    EXPECT_EQ(context.startDrive, u"S:"_s);
    EXPECT_EQ(TabLabels(), (QStringList{u"Kalender"_s, u"Einzig"_s}));
    ASSERT_EQ(document.Portal().areas.trees.size(), 1u);
    EXPECT_EQ(document.Portal().areas.extensions, (QStringList{u".pdf"_s, u".doc"_s, u".xls"_s}));

    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnOpenDocument(u"S:\\portal\\Zweit.xml"_s));
    EXPECT_EQ(context.serverName, u"FILESERVER"_s);
}

// The first generated page is Datei0.htm. Both log lines end in CR LF.
TEST_F(DocumentTest, OpeningShowsTheFirstPageOfTheFirstArea) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    const QString pages = u"C:\\portal\\Seiten\\"_s;
    EXPECT_EQ(frame.requests, QStringList{pages + u"Willkommen.xml"_s});
    EXPECT_EQ(document.CurrentPageFile(), pages + u"Willkommen.xml"_s);
    EXPECT_EQ(document.CurrentTreeFile(), u"C:\\portal\\Baum\\Uebersicht.xml"_s);
    EXPECT_EQ(frame.targets, QStringList{context.tempFolder + u"Datei0.htm"_s});
    const QString html = ReadPage(frame.targets.first());
    EXPECT_TRUE(html.contains(u"<title>Willkommen</title>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"Grüß Gott im Testportal."_s)) << html.toStdString();
    EXPECT_TRUE(base::logText().contains(u"Startdatei: C:\\portal\\Start.xml\r\n"_s));
    EXPECT_TRUE(base::logText().contains(u"\r\nTreedatei: C:\\portal\\Baum\\Uebersicht.xml\r\n"_s));

    // The calendar is hidden unless the user asked for it; the areas follow it.
    const auto& tabs = frame.areaBar.tabs;
    // With the calendar hidden, tabOffset is 1 and tab 1 is active, holding area 0; that area's
    // window takes the frame's grey look as its background.
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_FALSE(tabs[0].visible);
    EXPECT_EQ(tabs[1].icon, 3);
    EXPECT_EQ(tabs[2].icon, 6);
    EXPECT_EQ(document.Portal().areas.tabOffset, 1);
    EXPECT_EQ(frame.areaBar.activeTab, 1);
    EXPECT_EQ(Window(1).controlId, 3011);
    EXPECT_EQ(Window(1).backgroundColour, 0x00C0C0C0u);

    // The first area's tree is expanded with its first item bold and selected.
    const config::CMyTreeCtrl& area = *document.Portal().areas.trees[0];
    EXPECT_EQ(area.activeItem, area.items[0]->treeHandle);
    EXPECT_EQ(Window(0).selected, area.items[0]->treeHandle);
    EXPECT_TRUE(Window(0).Find(area.items[1]->treeHandle)->expanded);

    // Setting the calendar option and opening again shows the calendar tab.
    host.settings.SetValue(u"DlgAnpassen"_s, u"CheckKalender"_s, 1);
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    EXPECT_TRUE(frame.areaBar.tabs[0].visible);
    EXPECT_TRUE(frame.areaBar.calendarCreated);
}

// Requests so far: Willkommen, the program page and the same file shown as it is, three in all.
// Datei0.htm holds the first page and Datei1.htm the program page, so Details becomes Datei2.htm.
// ZORV_Page is then the folder of the current page.
TEST_F(DocumentTest, ActivatingItemsConvertsTheirPages) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    config::CMyTreeCtrl& area = *document.Portal().areas.trees[0];
    // A page with a program table, then a file shown as it is: neither the table nor the
    // manner of showing carries over to the next page.
    test::TempFiles files;
    document.RequestPage(files.Write(
        u"Programme.xml"_s, "<PROGRAMME>\n<PROG><P_NAME>alt</P_NAME><P_PROGRAMM>calc</P_PROGRAMM>"
                            "</PROG>\n</PROGRAMME>\n"));
    ASSERT_EQ(document.Programs().size(), 1);
    document.RequestFileAsIs(files.Path(u"Programme.xml"_s));
    ASSERT_EQ(frame.targets.last(), files.Path(u"Programme.xml"_s));

    // A group without page changes only the bold marking.
    config::ActivateItem(area, area.items[1]->treeHandle, 1, document);
    EXPECT_EQ(frame.requests.size(), 3);
    EXPECT_EQ(document.CurrentPageFile(), files.Path(u"Programme.xml"_s));
    EXPECT_TRUE(Window(0).Find(area.items[1]->treeHandle)->bold);
    EXPECT_FALSE(Window(0).Find(area.items[0]->treeHandle)->bold);

    config::ActivateItem(area, area.items[2]->treeHandle, 2, document);
    EXPECT_EQ(document.CurrentPageFile(), u"C:\\portal\\Seiten\\Details.xml"_s);
    EXPECT_EQ(document.Programs().size(), 0);
    ASSERT_EQ(frame.targets.size(), 4);
    EXPECT_EQ(frame.targets[3], context.tempFolder + u"Datei2.htm"_s) << "converted again";
    EXPECT_TRUE(ReadPage(frame.targets[3]).contains(u"Ort: Platte"_s));
    EXPECT_EQ(Variable(u"ZORV_Page"_s), u"C:\\portal\\Seiten"_s);
}

// Tab 2 holds area 1: its tree file is read and its window gets one top-level item. Back on tab 1,
// area 0 is shown again with its three items kept. Tab 0, the hidden calendar, and the
// out-of-range tabs -1 and 3 ask for no page.
TEST_F(DocumentTest, AreaChangeLoadsTheTreeAndShowsItsFirstPage) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    document.OnAreaTabChanged(2);
    EXPECT_EQ(document.CurrentTreeFile(), u"C:\\portal\\Baum\\Lokal.xml"_s);
    EXPECT_EQ(frame.requests.size(), 2);
    EXPECT_EQ(Window(1).ChildItems(config::kNoTreeItem).size(), 1);

    // Back to the first area: shown again without reading its file again.
    document.OnAreaTabChanged(1);
    EXPECT_EQ(frame.requests.size(), 3);
    EXPECT_EQ(document.Portal().areas.trees[0]->items.size(), 3u);

    for (const int tab : {0, -1, 3}) {
        document.OnAreaTabChanged(tab);
    }
    EXPECT_EQ(frame.requests.size(), 3);
}

TEST_F(DocumentTest, TabChangesWhileTheDocumentEmptiesAreIgnored) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    const qsizetype requests = frame.requests.size();
    // Emptying the area bar announces other tabs while the old areas are still there.
    frame.onAreaBar = [this] { document.OnAreaTabChanged(2); };
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(frame.requests.size(), requests);
    EXPECT_TRUE(document.CurrentTreeFile().isEmpty());
}

// Everything the start file brought is emptied and a blank page shown once; the server given on
// the command line stays.
TEST_F(DocumentTest, NewDocumentEmptiesEverything) {
    context.serverFromCommandLine = u"QX"_s;
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_TRUE(document.StartFile().isEmpty());
    EXPECT_TRUE(document.Portal().globalFile.isEmpty());
    EXPECT_TRUE(document.CurrentPageFile().isEmpty());
    EXPECT_TRUE(document.CurrentTreeFile().isEmpty());
    EXPECT_TRUE(document.Portal().areas.trees.empty());
    EXPECT_TRUE(document.Portal().areas.extensions.isEmpty());
    EXPECT_TRUE(document.Portal().variables.localVariables.isEmpty());
    EXPECT_TRUE(document.Portal().variables.appliedSections.isEmpty());
    EXPECT_TRUE(document.Portal().rights.Names().isEmpty());
    EXPECT_TRUE(frame.areaBar.tabs.isEmpty());
    EXPECT_EQ(frame.blankPages, 1);
    EXPECT_EQ(context.serverName, u"QX"_s);
}

// The counter of generated names runs on across start files and new documents: 0, 1, 2.
TEST_F(DocumentTest, GeneratedFileNamesAreNeverUsedTwiceAcrossStartFiles) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    EXPECT_EQ(frame.targets, (QStringList{context.tempFolder + u"Datei0.htm"_s,
                                          context.tempFolder + u"Datei1.htm"_s,
                                          context.tempFolder + u"Datei2.htm"_s}));
}

// The choice is read for every page, so a change in the customize dialog applies to the next.
TEST_F(DocumentTest, PagesTakeTheLookColourWhileTheUserChoseIt) {
    // Only a stored 1 gives the look's colour; 2 and 0 give none, and the last case repeats 1 to
    // show the setting is read anew each time.
    const struct {
        int stored;
        std::optional<quint32> colour;
    } cases[] = {{1, GreyLook().StyleBackgroundColour()},
                 {2, std::nullopt},
                 {0, std::nullopt},
                 {1, GreyLook().StyleBackgroundColour()}};
    for (const auto& c : cases) {
        host.settings.SetValue(u"DlgAnpassen"_s, u"CheckFarbe"_s, c.stored);
        EXPECT_EQ(document.MakePageContext().pageColour, c.colour) << c.stored;
    }
}

// A missing start file gives one message and leaves the portal opened before untouched, with its
// two trees.
TEST_F(DocumentTest, MissingStartFileFailsAndChangesNothing) {
    ASSERT_TRUE(document.OnOpenDocument(u"C:\\portal\\Start.xml"_s));
    EXPECT_FALSE(document.OnOpenDocument(u"C:\\portal\\Fehlt.xml"_s));
    EXPECT_EQ(host.messages.messages.size(), 1);
    EXPECT_EQ(document.StartFile(), u"C:\\portal\\Start.xml"_s);
    EXPECT_EQ(document.Portal().areas.trees.size(), 2u);
}

// A file that is no portal leaves only the calendar tab, no active tab and no page request.
TEST_F(DocumentTest, StartFileThatIsNoPortalLeavesNoAreas) {
    test::TempFiles files;
    ASSERT_TRUE(document.OnOpenDocument(files.Write(u"Start.xml"_s, "<SEITE>\n")));
    EXPECT_EQ(TabLabels(), QStringList{u"Kalender"_s});
    EXPECT_EQ(frame.areaBar.activeTab, -1);
    EXPECT_TRUE(frame.requests.isEmpty());
}

} // namespace
} // namespace morvek::app
