/*
 * Checks the page conversion end to end through the test bed: each test writes page files, calls
 * ConvertPage with the bed's context, and checks the returned target, the generated file's text,
 * the bed's messages, the page counter and what is left in the temporary folder. Generated files
 * are named Datei0.htm, Datei1.htm and so on from the page counter. Linked pages are converted
 * before the page that links to them. Conditions are run as a parameterised suite over a table of
 * cases.
 */
#include "page_test_bed.h"
#include "pagegen/page_converter.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace morvek::pagegen::test {
namespace {

TEST(PageConverter, WritesUtf16LittleEndianWithoutByteOrderMark) {
    PageTestBed bed;
    const std::optional<QString> target =
        ConvertPage(bed.context, bed.WritePage(QStringLiteral("a.xml"), "<ANKER>\xe4</ANKER>"));
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, bed.TempFile(QStringLiteral("Datei0.htm")));
    QFile file(*target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QStringLiteral("<html>\r\n<a name=\"\u00e4\"></a>\r\n</body></html>\r\n");
    const QByteArray bytes = file.readAll();
    // Without a byte order mark every UTF-16 code unit is exactly two bytes, so the file is twice
    // as long as the expected text.
    ASSERT_EQ(bytes.size(), 2 * html.size());
    // Little-endian puts the low byte first, so "<h" is written as '<', 0, 'h', 0.
    EXPECT_EQ(bytes.left(4), QByteArray("<\0h\0", 4));
    // Offset 17 is "<html>\r\n" (8 characters) plus "<a name=\"" (9 characters), which is where
    // the anchor's name starts.
    EXPECT_EQ(bytes.mid(2 * 17, 2), QByteArray("\xe4\0", 2));
    EXPECT_EQ(PageTestBed::ReadGenerated(*target), html);
    // One conversion has used one number, the 0 in Datei0.htm, so the counter now reads 1.
    EXPECT_EQ(bed.pageCounter.Current(), 1);
}

TEST(PageConverter, PageWithOnlyXmlAndHtmlElements) {
    PageTestBed bed;
    // The XML declaration and the XML and HTML elements add nothing, so only the page frame is
    // left.
    EXPECT_EQ(bed.Convert("<?xml version=\"1.0\"?>\n<XML>\n<HTML>\n</HTML>\n</XML>\n"),
              u"<html>\r\n</body></html>\r\n");
}

TEST(PageConverter, SetsZorvPageToThePageFolder) {
    PageTestBed bed;
    bed.Convert("<ANKER>a</ANKER>");
    QString folder = bed.files.Path(QStringLiteral("pages"));
    // The variable holds the folder of the converted page, without a trailing slash.
    EXPECT_EQ(bed.variables.GetVariable(QStringLiteral("zorv_page")), folder);
}

TEST(PageConverter, WebAndFileAddressesAreTheTarget) {
    PageTestBed bed;
    for (const char* address :
         {"http://host/x.htm", "FTP:\\\\host\\x", "ftp://host/x", "File://c:/x.htm"}) {
        const QString path = QString::fromLatin1(address);
        EXPECT_EQ(ConvertPage(bed.context, path), path);
    }
    // Web and file addresses are returned unchanged: they set no variable, use no page number and
    // write no file.
    EXPECT_FALSE(bed.variables.GetVariable(QStringLiteral("ZORV_Page")));
    EXPECT_EQ(bed.pageCounter.Current(), 0);
    EXPECT_TRUE(QDir(bed.context.tempFolder).isEmpty());

    // With one backslash after "ftp:" the text is a page path like any other.
    EXPECT_FALSE(ConvertPage(bed.context, QStringLiteral("ftp:\\fehlt.xml")));
    // That text is read as a missing page, which gives one message.
    EXPECT_EQ(bed.host.messages.messages.size(), 1);
}

TEST(PageConverter, UnreadablePageFailsWithTheReadersMessage) {
    PageTestBed bed;
    const QString missing = bed.files.Path(QStringLiteral("pages/fehlt.xml"));
    EXPECT_FALSE(ConvertPage(bed.context, missing));
    // The reader's message names the missing path in full.
    EXPECT_EQ(bed.host.messages.messages, QStringList{missing + u" wurde nicht gefunden."});
    // A page that cannot be parsed also fails and adds a second message.
    EXPECT_FALSE(ConvertPage(bed.context, bed.WritePage(QStringLiteral("b.xml"), "<FOO>")));
    EXPECT_EQ(bed.host.messages.messages.size(), 2);
    // A failed read leaves no generated file behind.
    EXPECT_TRUE(QDir(bed.context.tempFolder).isEmpty());
}

TEST(PageConverter, UncreatableFileShowsTheFileError) {
    PageTestBed bed;
    // The folder does not exist, so creating the target file fails.
    bed.context.tempFolder = bed.files.Path(QStringLiteral("nicht-da/"));
    EXPECT_FALSE(ConvertPage(bed.context, bed.WritePage(QStringLiteral("a.xml"), "<ANKER>")));
    EXPECT_EQ(bed.host.messages.messages,
              QStringList{bed.context.tempFolder + u"Datei0.htm wurde nicht gefunden."});
}

TEST(PageConverter, FailedWriteDeletesTheFileAndFails) {
    PageTestBed bed;
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no device that fails every write";
    }
    const QString target = bed.TempFile(QStringLiteral("Datei0.htm"));
    // The target name is taken by a link to a device that accepts the open but fails every write.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), target));
    EXPECT_FALSE(ConvertPage(bed.context, bed.WritePage(QStringLiteral("a.xml"), "<ANKER>")));
    EXPECT_EQ(bed.host.messages.messages,
              QStringList{u"Der Datenträger für " + target + u" ist voll."});
    // isSymLink is checked as well, because exists follows the link to its target.
    EXPECT_FALSE(QFileInfo(target).isSymLink() || QFileInfo::exists(target));
}

// Pages far larger than the pieces their text is written in: a long run of anchors and a
// table of many rows, whose text is passed on row by row.
TEST(PageConverter, LargePageIsWrittenWholeAndInOrder) {
    // 20000 anchors and 20000 table rows give a page far larger than one written piece.
    constexpr int kCount = 20000;
    QByteArray anchors;
    QByteArray tableRows;
    QString anchorHtml;
    QString rowHtml;
    for (int n = 0; n < kCount; ++n) {
        const QByteArray number = QByteArray::number(n);
        anchors += "<ANKER>a" + number + "</ANKER>\n";
        tableRows += "<TABELLENZEILE><LINKTEXT>t" + number + "</LINKTEXT></TABELLENZEILE>\n";
        anchorHtml += u"<a name=\"a" + QString::number(n) + u"\"></a>\r\n";
    }
    PageTestBed bed;
    const QString anchorPage = bed.Convert(anchors);
    EXPECT_EQ(anchorPage, u"<html>\r\n" + anchorHtml + u"</body></html>\r\n");
    PageTestBed tableBed;
    const QString tablePage = tableBed.Convert("<TABELLE>" + tableRows + "</TABELLE>");
    // Every row has to arrive, and none may be written twice.
    EXPECT_EQ(tablePage.count(QStringLiteral("<tr>")), kCount);
    EXPECT_TRUE(tablePage.endsWith(u"</table>\r\n</body></html>\r\n"));
    // The last two rows keep their order, so the pieces are written in sequence.
    EXPECT_LT(tablePage.indexOf(u"t19998"), tablePage.indexOf(u"t19999"));
    // The bed's temporary folder holds only the file of its own single conversion.
    EXPECT_EQ(QDir(bed.context.tempFolder).entryList(QDir::Files),
              QStringList{QStringLiteral("Datei0.htm")});
}

TEST(PageConverter, FailedWriteOfALargePageDeletesTheFileAndFails) {
    PageTestBed bed;
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no device that fails every write";
    }
    const QString target = bed.TempFile(QStringLiteral("Datei0.htm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), target));
    // The same failure, but with a page large enough that several writes are made before the error
    // is seen.
    const QByteArray page = QByteArray("<ANKER>x</ANKER>\n").repeated(20000);
    EXPECT_FALSE(ConvertPage(bed.context, bed.WritePage(QStringLiteral("a.xml"), page)));
    EXPECT_EQ(bed.host.messages.messages,
              QStringList{u"Der Datentr\u00e4ger f\u00fcr " + target + u" ist voll."});
    EXPECT_FALSE(QFileInfo(target).isSymLink() || QFileInfo::exists(target));
    // Nothing is left in the temporary folder, not even part of the file.
    EXPECT_EQ(QDir(bed.context.tempFolder).entryList(QDir::Files), QStringList{});
}

TEST(PageConverter, LinkedPageIsConvertedFirst) {
    PageTestBed bed;
    bed.variables.SetVariable(QStringLiteral("ZORV_Root"), bed.files.Path(QStringLiteral("pages")),
                              true);
    // b.xml is written before a.xml links to it, so the link can be followed.
    bed.WritePage(QStringLiteral("b.xml"), "<ANKER>b</ANKER>");
    const std::optional<QString> target =
        ConvertPage(bed.context,
                    bed.WritePage(QStringLiteral("a.xml"), "<TEXTBEREICH><TEXT>B</TEXT><LINKAKTION>"
                                                           " html(%ZORV_Root%/b.xml) </LINKAKTION>"
                                                           "</TEXTBEREICH>"));
    ASSERT_TRUE(target);
    const QString linked = bed.TempFile(QStringLiteral("Datei0.htm"));
    // b.xml is converted first and takes number 0, so the page that links to it gets number 1.
    EXPECT_EQ(*target, bed.TempFile(QStringLiteral("Datei1.htm")));
    EXPECT_EQ(PageTestBed::ReadGenerated(linked),
              u"<html>\r\n<a name=\"b\"></a>\r\n</body></html>\r\n");
    EXPECT_EQ(PageTestBed::ReadGenerated(*target),
              u"<html>\r\n<a href=\"" + linked + u"\">B\r\n</a></body></html>\r\n");
}

TEST(PageConverter, EveryLinkToAPageConvertsItAgain) {
    PageTestBed bed;
    const QString b = bed.WritePage(QStringLiteral("b.xml"), "<ANKER>b</ANKER>");
    const QByteArray link = "<BILD><LINKAKTION>HTML(" + b.toLatin1() + ")</LINKAKTION></BILD>";
    const QString image = QStringLiteral("<img alt=\"\" title=\"\" border=\"0\" src=\"\" >");
    // Each link converts b.xml again, into Datei0.htm and then Datei1.htm.
    EXPECT_EQ(Body(bed, link + link), u"<a href=\"" + bed.TempFile(QStringLiteral("Datei0.htm")) +
                                          u"\">" + image + u"</a>\r\n<a href=\"" +
                                          bed.TempFile(QStringLiteral("Datei1.htm")) + u"\">" +
                                          image + u"</a>\r\n");
    // Two linked conversions plus the outer page make three numbers.
    EXPECT_EQ(bed.pageCounter.Current(), 3);
}

TEST(PageConverter, LinkedPageThatFailsKeepsTheLinkValue) {
    PageTestBed bed;
    EXPECT_EQ(Body(bed, "<TEXTBEREICH><LINKAKTION>HTML(C:\\fehlt.xml)</LINKAKTION></TEXTBEREICH>"),
              u"<a href=\"HTML(C:\\fehlt.xml)\">\r\n</a>");
    EXPECT_EQ(bed.host.messages.messages.size(), 1);
}

TEST(PageConverter, PagesReachingThemselvesAreNotConvertedAgain) {
    PageTestBed bed;
    const QString folder = bed.files.Path(QStringLiteral("pages"));
    // b.xml links back to a.xml through "/./", so the path only matches once it is normalised.
    bed.WritePage(QStringLiteral("b.xml"), "<TEXTBEREICH><LINKAKTION>HTML(" + folder.toLatin1() +
                                               "/./a.xml)</LINKAKTION></TEXTBEREICH>");
    const QString a =
        bed.WritePage(QStringLiteral("a.xml"),
                      "<TEXTBEREICH><LINKAKTION>HTML(" + folder.toLatin1() +
                          "/b.xml)</LINKAKTION></TEXTBEREICH><TEXTBEREICH>"
                          "<LINKAKTION>HTML(" +
                          folder.toLatin1() + "/../pages/a.xml)</LINKAKTION></TEXTBEREICH>");
    const std::optional<QString> target = ConvertPage(bed.context, a);
    ASSERT_TRUE(target);
    EXPECT_EQ(PageTestBed::ReadGenerated(bed.TempFile(QStringLiteral("Datei0.htm"))),
              u"<html>\r\n<a href=\"HTML(" + folder + u"/./a.xml)\">\r\n</a></body></html>\r\n");
    EXPECT_EQ(PageTestBed::ReadGenerated(*target),
              u"<html>\r\n<a href=\"" + bed.TempFile(QStringLiteral("Datei0.htm")) +
                  u"\">\r\n</a><a href=\"HTML(" + folder + u"/a.xml)\">\r\n</a></body></html>\r\n");
    // The set of pages in progress is empty again after the nested conversions.
    EXPECT_TRUE(bed.context.pagesInProgress.isEmpty());
    EXPECT_TRUE(bed.host.messages.messages.isEmpty());
}

TEST(PageConverter, PagesLinkingToEachOtherConvertABoundedNumberOfPages) {
    PageTestBed bed;
    constexpr int kPages = 8;
    QByteArray links;
    // Every page links to all eight pages, itself included.
    for (int i = 0; i < kPages; ++i) {
        links += "<TEXTBEREICH><LINKAKTION>HTML(" +
                 bed.files.Path(QStringLiteral("pages/p%1.xml").arg(i)).toLatin1() +
                 ")</LINKAKTION></TEXTBEREICH>";
    }
    for (int i = 0; i < kPages; ++i) {
        bed.WritePage(QStringLiteral("p%1.xml").arg(i), links);
    }
    const QString first = bed.files.Path(QStringLiteral("pages/p0.xml"));
    // Without the bound the eight pages would be converted 13,700 times.
    for (int shown = 1; shown <= 2; ++shown) {
        const std::optional<QString> target = ConvertPage(bed.context, first);
        ASSERT_TRUE(target);
        // Each top-level call converts at most kMaxLinkedConversions linked pages plus itself, and
        // the second call gets the same allowance again; after two calls the counter is 2 *
        // (kMaxLinkedConversions + 1).
        EXPECT_EQ(bed.pageCounter.Current(), shown * (kMaxLinkedConversions + 1));
        // At least one link has been replaced by a generated file.
        EXPECT_TRUE(PageTestBed::ReadGenerated(*target).contains(QStringLiteral("Datei")));
    }
    EXPECT_TRUE(bed.host.messages.messages.isEmpty());
}

TEST(PageConverter, DevicesAreNoPages) {
    PageTestBed bed;
    if (!QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        GTEST_SKIP() << "no endless device";
    }
    // A device would never finish reading, so it is refused and the link keeps its text.
    EXPECT_EQ(Body(bed, "<TEXTBEREICH><LINKAKTION>HTML(/dev/zero)</LINKAKTION></TEXTBEREICH>"),
              u"<a href=\"HTML(/dev/zero)\">\r\n</a>");
    EXPECT_EQ(bed.host.messages.messages,
              QStringList{QStringLiteral(
                  "/dev/zero ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein "
                  "Socket.")});
}

// One case: a test name, the page text, and the expected body between the frame lines.
struct ConditionCase {
    const char* name;
    const char* page;
    const char16_t* body;
};

// Runs once for each entry of kConditionCases.
class Condition : public testing::TestWithParam<ConditionCase> {};

TEST_P(Condition, KeepsOrDropsItsSection) {
    PageTestBed bed;
    EXPECT_EQ(Body(bed, GetParam().page), QString::fromUtf16(GetParam().body));
}

// The bed gives ADMIN to "tester" and GAST to "nobody" while the user is "TESTER", so ADMIN is
// held and GAST is not. A list in recht joined by "|" is met when any one of its rights is held.
const ConditionCase kConditionCases[] = {
    {"TopLevelHeld", "<IF recht=\"GAST|ADMIN\"><ANKER>ja</ANKER></IF><ANKER>x</ANKER>",
     u"<a name=\"ja\"></a>\r\n<a name=\"x\"></a>\r\n"},
    {"TopLevelNotHeld", "<IF recht=\"GAST\"><ANKER>ja</ANKER></IF><ANKER>x</ANKER>",
     u"<a name=\"x\"></a>\r\n"},
    {"TopLevelIfNot",
     "<IFNOT recht=\"ADMIN\"><ANKER>a</ANKER></IFNOT><IFNOT recht=\"GAST\">"
     "<ANKER>b</ANKER></IFNOT>",
     u"<a name=\"b\"></a>\r\n"},
    {"NestedInsideDropped",
     "<IF recht=\"GAST\"><IF recht=\"ADMIN\"><ANKER>a</ANKER></IF><ANKER>b</ANKER></IF>"
     "<ANKER>c</ANKER>",
     u"<a name=\"c\"></a>\r\n"},
    {"InParagraph",
     "<ABSATZ><IF recht=\"GAST\"><NEUEZEILE>1</NEUEZEILE></IF><IFNOT recht=\"GAST\"><ABSTAND>1"
     "</ABSTAND></IFNOT></ABSATZ>",
     u"<p>\r\n&nbsp;\r\n</p>\r\n"},
    {"InTable",
     "<TABELLE><IF recht=\"GAST\"><RAHMEN>0</RAHMEN><TABELLENZEILE><LINKTEXT>a</LINKTEXT>"
     "</TABELLENZEILE></IF><TABELLENZEILE><LINKTEXT>b</LINKTEXT></TABELLENZEILE></TABELLE>",
     u"<table border=\"1\" width=\"100%\"   cellspacing=\"0\">\r\n<colgroup width=\"30%\" "
     u"span=\"1\"></colgroup>\r\n<tr><td title=\"\"><font size=\"-1\" color=\"#000000\"><b>b"
     u"</b></font></td><td><font size=\"-1\" color=\"#000000\"><b>&nbsp</b></font></td></tr>"
     u"\r\n</table>\r\n"},
    {"InTextAreaHasNoEffect", "<TEXTBEREICH><IF recht=\"GAST\"><TEXT>x</TEXT></IF></TEXTBEREICH>",
     u"x\r\n"},
};

// Each case's name becomes the test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Condition, testing::ValuesIn(kConditionCases),
                         [](const testing::TestParamInfo<ConditionCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace morvek::pagegen::test
