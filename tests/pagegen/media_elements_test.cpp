/*
 * Checks the HTML the page generator writes for pictures, clocks and both kinds of film, and the
 * resource files it copies into the temporary folder beside the page. Body renders a snippet of
 * document XML through a PageTestBed. The bed's variables are expanded in paths, and its temporary
 * folder receives the copied files. The tests compare the markup, and the written bytes against
 * the embedded resources. SplitSize and WriteResourceFile are also called directly.
 */
#include "page_test_bed.h"
#include "pagegen/media_elements.h"
#include "pagegen/resource_file.h"
#include "support/printers.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace morvek::pagegen::test {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Image, PathAlone) {
    PageTestBed bed;
    // With only a path, the image gets empty alt and title, border 0, and the path as src.
    EXPECT_EQ(Body(bed, "<BILD><DATEI>C:\\b\\x.png</DATEI></BILD>"),
              u"<img alt=\"\" title=\"\" border=\"0\" src=\"C:\\b\\x.png\" >\r\n");
}

TEST(Image, EverySettingWithLinkAndAlignment) {
    PageTestBed bed;
    bed.variables.SetVariable(QStringLiteral("Bilder"), QStringLiteral("C:\\b"), false);
    // %Bilder% is expanded in the path; a class wraps the output in a div, the alignment adds a
    // second div inside it, and the link action becomes an anchor around the img.
    EXPECT_EQ(Body(bed, "<BILD class=\"c\"><LINKAKTION>prog:7</LINKAKTION><RAHMEN>2</RAHMEN>"
                        "<TOOLTIP>Tipp</TOOLTIP><GROESSE>640 x 480</GROESSE>"
                        "<AUSRICHTUNG>right</AUSRICHTUNG><DATEI>%Bilder%\\x.png</DATEI></BILD>"),
              u"<div class=\"c\">\r\n<div align=\"right\">\r\n<a href=\"prog:7\"><img alt=\"\" "
              u"title=\"Tipp\" border=\"2\" src=\"C:\\b\\x.png\"  width=\"640\" height=\"480\" >"
              u"</a>\r\n</div>\r\n</div>\r\n");
}

TEST(Image, RelativePathGetsNoBase) {
    PageTestBed bed;
    // A relative path goes into src as it stands, with no page folder in front of it, unlike a
    // relative film file.
    EXPECT_EQ(Body(bed, "<BILD><DATEI>bilder\\x.png</DATEI></BILD>"),
              u"<img alt=\"\" title=\"\" border=\"0\" src=\"bilder\\x.png\" >\r\n");
}

TEST(SizeValue, SplitsAtEverySeparatorAndSkipsEmptyPieces) {
    // x, *, comma, blank and upper-case X all separate width from height, and blanks around the
    // pieces are dropped.
    for (const char* value : {"640x480", "640*480", "640, 480", " 640 X 480 "}) {
        const SizePieces size = SplitSize(QString::fromLatin1(value));
        EXPECT_EQ(size.width, u"640") << value;
        EXPECT_EQ(size.height, u"480") << value;
    }
    // The empty piece before the separator is skipped, so the lone value becomes the width and the
    // height stays empty.
    EXPECT_EQ(SplitSize(QStringLiteral("x200")).width, u"200");
    EXPECT_EQ(SplitSize(QStringLiteral("x200")).height, u"");
}

TEST(Clock, WritesItsFileOnceAndNamesItById) {
    PageTestBed bed;
    const QString clock = QStringLiteral("<UHR><UHRNUMMER>3</UHRNUMMER><GROESSE>120x120</GROESSE>"
                                         "</UHR>");
    // The id is 327 plus the clock number: clock 3 gets id 330 and the file uhr3.swf, copied from
    // resource SWF_UHR/330.
    const QString expected =
        QStringLiteral("<embed  src=uhr3.swf   width=\"120\" height=\"120\"  wmode=transparent "
                       "type=application/x-shockwave-flash id=330></embed>\r\n");
    EXPECT_EQ(Body(bed, clock.toLatin1()), expected);
    const QString file = bed.TempFile(QStringLiteral("uhr3.swf"));
    EXPECT_EQ(FileBytes(file), FileBytes(QStringLiteral(":/morvek/SWF_UHR/330")));
    EXPECT_TRUE(FileBytes(file).startsWith("FWS"));

    // An existing file is never rewritten: a second clock of that number leaves it alone.
    QFile marker(file);
    // Overwrites the file with a marker to show whether the next rendering writes it again.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    marker.write("mine");
    marker.close();
    // Two clocks of the same number in one page each give the same markup.
    EXPECT_EQ(Body(bed, (clock + clock).toLatin1()), expected + expected);
    EXPECT_EQ(FileBytes(file), "mine");
}

TEST(Clock, UnknownNumberWritesNoFile) {
    PageTestBed bed;
    // Clock 15 gets id 342; no file is written for it, yet src still names uhr15.swf.
    EXPECT_EQ(Body(bed, "<UHR><AUSRICHTUNG>center</AUSRICHTUNG><UHRNUMMER>15</UHRNUMMER></UHR>"),
              u"<div align=\"center\">\r\n<embed  src=uhr15.swf   wmode=transparent "
              u"type=application/x-shockwave-flash id=342></embed>\r\n</div>\r\n");
    EXPECT_FALSE(QFileInfo::exists(bed.TempFile(QStringLiteral("uhr15.swf"))));
}

TEST(Clock, WithoutNumber) {
    PageTestBed bed;
    // Without a number, src stays empty and the id is 326, one below 327.
    EXPECT_EQ(Body(bed, "<UHR></UHR>"),
              u"<embed  src=   wmode=transparent type=application/x-shockwave-flash id=326>"
              u"</embed>\r\n");
}

TEST(Clock, HugeNumberDoesNotOverflowTheId) {
    PageTestBed bed;
    // The number is capped at 2147483647, the largest int, and the id 327 above it, 2147483974,
    // appears without wrapping, so it must be computed in a wider type.
    EXPECT_TRUE(Body(bed, "<UHR><UHRNUMMER>99999999999</UHRNUMMER></UHR>")
                    .contains(u"src=uhr2147483647.swf   wmode=transparent "
                              u"type=application/x-shockwave-flash id=2147483974>"));
}

TEST(Resources, EveryPlayerAndClockIsAValidMovie) {
    PageTestBed bed;
    // Resource 314 is the FILM player and 327 the FILM_EX player, and ids 328 to 341 are the
    // clocks.
    QList<std::pair<QString, int>> resources{{QStringLiteral("SWF"), 314},
                                             {QStringLiteral("SWF"), 327}};
    for (int id = 328; id <= 341; ++id) {
        resources.append({QStringLiteral("SWF_UHR"), id});
    }
    for (const auto& [type, id] : resources) {
        const QString path = WriteResourceFile(type, id, bed.context.tempFolder,
                                               QStringLiteral("r") + QString::number(id));
        const QByteArray bytes = FileBytes(path);
        // At least eight bytes are needed to hold the signature and the 32-bit length at offset 4.
        ASSERT_GE(bytes.size(), 8) << id;
        EXPECT_TRUE(bytes.startsWith("FWS")) << id;
        // The little-endian length at offset 4 must equal the file's size.
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), bytes.size()) << id;
    }
    // An id with no resource returns an empty path and creates no file.
    EXPECT_EQ(WriteResourceFile(QStringLiteral("SWF"), 315, bed.context.tempFolder,
                                QStringLiteral("none.swf")),
              u"");
    EXPECT_FALSE(QFileInfo::exists(bed.TempFile(QStringLiteral("none.swf"))));
}

// Builds the expected FILM markup; the player URL carries the film file and the autoplay value and
// appears in both the param and the embed.
QString FilmHtml(const QString& width, const QString& height, const QString& file,
                 const QString& autoplay, const QString& background) {
    const QString movie = QStringLiteral("Player.swf?url=") + file +
                          u"&amp;sound=true&amp;loop=true&amp;tooltip=true&amp;autoplay=" +
                          autoplay + u"&amp;swfborder=true";
    return u"     <object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\" "
           u"codebase=\"http://download.example.net/pub/shockwave/cabs/flash/"
           u"swflash.cab#version=8,0,0,0\" width=\"" +
           width + u"\" height=\"" + height +
           u"\" id=\"standAlone\" align=\"middle\">\r\n"
           u"        <param name=\"allowScriptAccess\" value=\"sameDomain\" />\r\n"
           u"        <param name=\"movie\" value=\"" +
           movie +
           u"\" />\r\n"
           u"        <param name=\"quality\" value=\"high\" />\r\n"
           u"        <param name=\"bgcolor\" value=\"" +
           background +
           u"\" />\r\n"
           u"        <embed src=\"" +
           movie + u"\" quality=\"high\" bgcolor=\"" + background + u"\" width=\"" + width +
           u"\" height=\"" + height +
           u"\" name=\"standAlone\" align=\"middle\" allowScriptAccess=\"sameDomain\" "
           u"type=\"application/x-shockwave-flash\" "
           u"pluginspage=\"http://www.example.net/go/getflashplayer\" />\r\n"
           u"     </object>\r\n";
}

TEST(Film, Defaults) {
    PageTestBed bed;
    EXPECT_EQ(Body(bed, "<FILM></FILM>"),
              FilmHtml(QStringLiteral("576"), QStringLiteral("324"), QString(),
                       QStringLiteral("false"), QStringLiteral("#FFFFFF")));
    // Rendering a film copies resource 314 into the temporary folder as Player.swf.
    EXPECT_EQ(FileBytes(bed.TempFile(QStringLiteral("Player.swf"))),
              FileBytes(QStringLiteral(":/morvek/SWF/314")));
}

TEST(Film, SettingsWithRelativeFileBelowThePage) {
    PageTestBed bed;
    // The page folder of the test bed, which a relative film file is placed behind.
    const QString folder = bed.files.Path(QStringLiteral("pages/"));
    // 640x480 gives height 509, that is 480 plus 29, and AUTOSTART 2 counts as true, while RAHMEN
    // and TOOLTIP leave no trace in the markup.
    EXPECT_EQ(Body(bed, "<FILM class=\"f\"><DATEI>filme\\a.flv</DATEI><GROESSE>640x480</GROESSE>"
                        "<AUTOSTART>2</AUTOSTART><FARBE>#000000</FARBE><RAHMEN>1</RAHMEN>"
                        "<TOOLTIP>t</TOOLTIP><AUSRICHTUNG>left</AUSRICHTUNG></FILM>"),
              u"<div class=\"f\">\r\n<div align=\"left\">\r\n" +
                  FilmHtml(QStringLiteral("640"), QStringLiteral("509"), folder + u"filme\\a.flv",
                           QStringLiteral("true"), QStringLiteral("#000000")) +
                  u"</div>\r\n</div>\r\n");
}

TEST(Film, AutostartZeroAndSizeWithoutHeight) {
    PageTestBed bed;
    // The default size given explicitly yields height 353 = 324 + 29, so the 29 is added only to a
    // given size; without GROESSE the height stays 324.
    EXPECT_EQ(Body(bed, "<FILM><AUTOSTART>0</AUTOSTART><GROESSE>576x324</GROESSE>"
                        "<DATEI>C:\\f.flv</DATEI></FILM>"),
              FilmHtml(QStringLiteral("576"), QStringLiteral("353"), QStringLiteral("C:\\f.flv"),
                       QStringLiteral("false"), QStringLiteral("#FFFFFF")));
    // A size with only a width adds 29 to an empty height, giving height 29.
    EXPECT_TRUE(Body(bed, "<FILM><GROESSE>300</GROESSE></FILM>")
                    .contains(u"width=\"300\" height=\"29\" id=\"standAlone\""));
}

// Builds the expected FILM_EX markup; when the document gives no width or height, those attributes
// are empty strings.
QString ExtendedFilmHtml(const QString& widthAttr, const QString& heightAttr,
                         const QString& flashvars) {
    return u"  <object classid='clsid:D27CDB6E-AE6D-11cf-96B8-444553540000' " + widthAttr + u' ' +
           heightAttr +
           u" id='single1' name='single1'>\r\n"
           u"       <param name='movie' value='jw_player.swf'>\r\n"
           u"       <param name='allowfullscreen' value='true'>\r\n"
           u"       <param name='allowscriptaccess' value='always'>\r\n"
           u"       <param name='wmode' value='opaque'>\r\n"
           u"       <param name='flashvars' value='" +
           flashvars +
           u"'>\r\n"
           u"     <embed\r\n"
           u"       id='single2'\r\n"
           u"       name='single2'\r\n"
           u"       src='jw_player.swf'\r\n"
           u"       " +
           widthAttr + u"\r\n       " + heightAttr +
           u"\r\n"
           u"       bgcolor='#000000'\r\n"
           u"       allowscriptaccess='always'\r\n"
           u"       allowfullscreen='true'\r\n"
           u"       flashvars='" +
           flashvars +
           u"'\r\n"
           u"     />\r\n"
           u"  </object>\r\n";
}

TEST(ExtendedFilm, WithoutChildren) {
    PageTestBed bed;
    EXPECT_EQ(Body(bed, "<FILM_EX></FILM_EX>"),
              ExtendedFilmHtml(QString(), QString(), QStringLiteral("stretching=uniform")));
    // Rendering copies resource 327 into the temporary folder.
    EXPECT_EQ(FileBytes(bed.TempFile(QStringLiteral("jw_Player.swf"))),
              FileBytes(QStringLiteral(":/morvek/SWF/327")));
}

TEST(ExtendedFilm, ChildrenInDocumentOrderTrimmed) {
    PageTestBed bed;
    bed.variables.SetVariable(QStringLiteral("Filme"), QStringLiteral("C:\\f"), false);
    // Values are trimmed and variables expanded; the options join with & in document order, a
    // repeated MUTE appears twice, and stretching=uniform is appended at the end when none is
    // given.
    EXPECT_EQ(Body(bed, "<FILM_EX><FILM_EX_FILE> %Filme%\\a.mp4 </FILM_EX_FILE>"
                        "<FILM_EX_WIDTH> 576 </FILM_EX_WIDTH><FILM_EX_HEIGHT>324</FILM_EX_HEIGHT>"
                        "<FILM_EX_AUTOSTART> true</FILM_EX_AUTOSTART>"
                        "<FILM_EX_MUTE>false</FILM_EX_MUTE><FILM_EX_MUTE>true</FILM_EX_MUTE>"
                        "</FILM_EX>"),
              ExtendedFilmHtml(QStringLiteral("width='576'"), QStringLiteral("height='324'"),
                               QStringLiteral("file=C:\\f\\a.mp4&autostart=true&mute=false&"
                                              "mute=true&stretching=uniform")));
}

TEST(ExtendedFilm, GivenStretchingReplacesTheDefault) {
    PageTestBed bed;
    // A given stretching takes its place in document order and the default is dropped; an empty
    // MUTE still yields mute=, and class and alignment wrap the object in two divs.
    EXPECT_EQ(Body(bed, "<FILM_EX class=\"x\"><AUSRICHTUNG>center</AUSRICHTUNG>"
                        "<FILM_EX_STRETCHING>fill</FILM_EX_STRETCHING><FILM_EX_IMAGE>C:\\i.png"
                        "</FILM_EX_IMAGE><FILM_EX_DURATION>10</FILM_EX_DURATION>"
                        "<FILM_EX_REPEAT>always</FILM_EX_REPEAT><FILM_EX_VOLUME>80</FILM_EX_VOLUME>"
                        "<FILM_EX_CONTROLBAR>over</FILM_EX_CONTROLBAR><FILM_EX_MUTE></FILM_EX_MUTE>"
                        "</FILM_EX>"),
              u"<div class=\"x\">\r\n<div align=\"center\">\r\n" +
                  ExtendedFilmHtml(QString(), QString(),
                                   QStringLiteral("stretching=fill&image=C:\\i.png&duration=10&"
                                                  "repeat=always&volume=80&controlbar=over&"
                                                  "mute=")) +
                  u"</div>\r\n</div>\r\n");
}

} // namespace
} // namespace morvek::pagegen::test
