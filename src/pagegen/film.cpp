/*
 * Turns FILM and FILM_EX elements of a page into embedded Flash player markup. Each handler gets
 * the index just past the element's opening record, provides the player file in the document's
 * temporary folder, walks the element's child records to collect settings, and then writes an
 * optional class div, an optional alignment div and the filled template. FILM fills fixed template
 * slots from one file and a few settings, while FILM_EX gathers its children into a flashvars
 * string. Each returns the index after the element, so the conversion carries on there.
 */
#include "base/decimal.h"
#include "base/template_text.h"
#include "base/trim.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/media_elements.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/resource_file.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// The download hosts that the film template names for the browser plug-in.
constexpr QStringView kCabinetHost = u"download.example.net";
constexpr QStringView kPlayerHost = u"www.example.net";

// The player's control bar below the picture.
constexpr double kControlBarHeight = 29;

const QString kPlayerFile = QStringLiteral("Player.swf");
const QString kExtendedPlayerFile = QStringLiteral("jw_Player.swf");

// The defaults hold when the element has no child for a setting: 576 by 324 on white, not starting
// by itself.
struct Film {
    QString file;
    QString align;
    QString player = kPlayerFile;
    QString background = QStringLiteral("#FFFFFF");
    QString width = QStringLiteral("576");
    QString height = QStringLiteral("324");
    QString autoplay = QStringLiteral("false");
};

QString FilmTemplate() {
    return QStringLiteral("     <object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\" "
                          "codebase=\"http://") +
           kCabinetHost +
           QStringLiteral(
               "/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0\" width=\"%s\" "
               "height=\"%s\" id=\"standAlone\" align=\"middle\">\r\n"
               "        <param name=\"allowScriptAccess\" value=\"sameDomain\" />\r\n"
               "        <param name=\"movie\" value=\"%s?url=%s&amp;sound=true&amp;loop=true"
               "&amp;tooltip=true&amp;autoplay=%s&amp;swfborder=true\" />\r\n"
               "        <param name=\"quality\" value=\"high\" />\r\n"
               "        <param name=\"bgcolor\" value=\"%s\" />\r\n"
               "        <embed src=\"%s?url=%s&amp;sound=true&amp;loop=true&amp;tooltip=true"
               "&amp;autoplay=%s&amp;swfborder=true\" quality=\"high\" bgcolor=\"%s\" "
               "width=\"%s\" height=\"%s\" name=\"standAlone\" align=\"middle\" "
               "allowScriptAccess=\"sameDomain\" type=\"application/x-shockwave-flash\" "
               "pluginspage=\"http://") +
           kPlayerHost + QStringLiteral("/go/getflashplayer\" />\r\n     </object>\r\n");
}

constexpr QStringView kExtendedFilmTemplate =
    u"  <object classid='clsid:D27CDB6E-AE6D-11cf-96B8-444553540000' %s %s id='single1' "
    u"name='single1'>\r\n"
    u"       <param name='movie' value='jw_player.swf'>\r\n"
    u"       <param name='allowfullscreen' value='true'>\r\n"
    u"       <param name='allowscriptaccess' value='always'>\r\n"
    u"       <param name='wmode' value='opaque'>\r\n"
    u"       <param name='flashvars' value='%s'>\r\n"
    u"     <embed\r\n"
    u"       id='single2'\r\n"
    u"       name='single2'\r\n"
    u"       src='jw_player.swf'\r\n"
    u"       %s\r\n"
    u"       %s\r\n"
    u"       bgcolor='#000000'\r\n"
    u"       allowscriptaccess='always'\r\n"
    u"       allowfullscreen='true'\r\n"
    u"       flashvars='%s'\r\n"
    u"     />\r\n"
    u"  </object>\r\n";

// "640x360" gives width "640" and height "389", the control bar added; the height is printed
// without decimals.
void ReadFilmSize(const QString& value, Film& film) {
    const SizePieces size = SplitSize(value);
    film.width = size.width;
    film.height = QString::number(
        static_cast<double>(base::ReadDecimal(size.height)) + kControlBarHeight, 'f', 0);
}

// The flashvars name of each FILM_EX child that adds one.
QString FlashVariableName(int tagId) {
    // Tags without a name here add nothing to flashvars.
    switch (tagId) {
    case xml::TAG_FILM_EX_DURATION:
        return QStringLiteral("duration");
    case xml::TAG_FILM_EX_FILE:
        return QStringLiteral("file");
    case xml::TAG_FILM_EX_IMAGE:
        return QStringLiteral("image");
    case xml::TAG_FILM_EX_AUTOSTART:
        return QStringLiteral("autostart");
    case xml::TAG_FILM_EX_REPEAT:
        return QStringLiteral("repeat");
    case xml::TAG_FILM_EX_MUTE:
        return QStringLiteral("mute");
    case xml::TAG_FILM_EX_STRETCHING:
        return QStringLiteral("stretching");
    case xml::TAG_FILM_EX_VOLUME:
        return QStringLiteral("volume");
    case xml::TAG_FILM_EX_CONTROLBAR:
        return QStringLiteral("controlbar");
    default:
        return {};
    }
}

// Only these two carry a file reference, which is resolved like other page files instead of being
// copied as text.
bool IsPathVariable(int tagId) {
    return tagId == xml::TAG_FILM_EX_FILE || tagId == xml::TAG_FILM_EX_IMAGE;
}

ReferenceKind PathKind(int tagId) {
    return tagId == xml::TAG_FILM_EX_IMAGE ? ReferenceKind::Image : ReferenceKind::Film;
}

} // namespace

qsizetype HandleFilm(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    // The opening record lies one before index; its CLASS attribute decides the outer div.
    ClassWrapper wrapper(output, tags[index - 1]);
    Film film;
    ProvideResourceFile(QStringLiteral("SWF"), 314, converter.document.tempFolder, kPlayerFile);
    // The callback returns the index to go on at; i + 1 takes the next record.
    const qsizetype next = WalkElement(tags, index, xml::TAG_FILM, [&](qsizetype i) {
        const QString value = tags[i].value.toString();
        switch (tags[i].tagId) {
        case xml::TAG_DATEI:
            film.file = converter.ResolveFile(ReferenceKind::Film, tags[i], converter.pageFolder);
            break;
        case xml::TAG_FARBE:
            film.background = value;
            break;
        case xml::TAG_GROESSE:
            ReadFilmSize(value, film);
            break;
        case xml::TAG_AUTOSTART:
            // Any value that reads as non-zero starts playback.
            film.autoplay =
                base::ReadDecimal(value) != 0 ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case xml::TAG_AUSRICHTUNG:
            film.align = value;
            break;
        default:
            break;
        }
        return i + 1;
    });
    // Opened after the walk, since any child may give the alignment; declared after the wrapper,
    // its div closes first.
    AlignmentDivision division(output, film.align);
    // The template takes twelve values in order: the object's size, then player, file, autoplay
    // and colour for the movie parameter and again for the embed, then the embed's size.
    base::AppendTemplate(output, FilmTemplate(),
                         {film.width, film.height, film.player, film.file, film.autoplay,
                          film.background, film.player, film.file, film.autoplay, film.background,
                          film.width, film.height});
    return next;
}

qsizetype HandleExtendedFilm(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    QString align;
    QString widthAttr;
    QString heightAttr;
    QString flashvars;
    bool stretchingGiven = false;
    ProvideResourceFile(QStringLiteral("SWF"), 327, converter.document.tempFolder,
                        kExtendedPlayerFile);
    const qsizetype next = WalkElement(tags, index, xml::TAG_FILM_EX, [&](qsizetype i) {
        const int tagId = tags[i].tagId;
        // Values are trimmed here, unlike in FILM, where they are taken as written.
        const QString value = base::Trim(tags[i].value);
        if (tagId == xml::TAG_AUSRICHTUNG) {
            align = value;
        } else if (tagId == xml::TAG_FILM_EX_HEIGHT) {
            // A missing height or width leaves its slot empty, so the player gets no such
            // attribute.
            heightAttr = u"height='" + value + u'\'';
        } else if (tagId == xml::TAG_FILM_EX_WIDTH) {
            widthAttr = u"width='" + value + u'\'';
        } else if (const QString name = FlashVariableName(tagId); !name.isEmpty()) {
            // Each entry ends in '&': a FILE "a.flv" and an AUTOSTART "true" give "file=" with the
            // resolved path, then "&autostart=true&".
            flashvars +=
                name + u'=' +
                (IsPathVariable(tagId) ? converter.ResolveFile(PathKind(tagId), tags[i]) : value) +
                u'&';
            // Remembers whether the page chose a stretching mode, so the default below is not
            // added as well.
            stretchingGiven = stretchingGiven || tagId == xml::TAG_FILM_EX_STRETCHING;
        }
        return i + 1;
    });
    // Without a stretching child, the film is stretched uniformly.
    if (!stretchingGiven) {
        flashvars += u"stretching=uniform&";
    }
    // Drops the trailing separator: "file=x&stretching=uniform&" ends as
    // "file=x&stretching=uniform".
    while (flashvars.endsWith(u'&')) {
        flashvars.chop(1);
    }
    AlignmentDivision division(output, align);
    // Width, height and flashvars appear once for the object and once for the embed.
    base::AppendTemplate(output, kExtendedFilmTemplate,
                         {widthAttr, heightAttr, flashvars, widthAttr, heightAttr, flashvars});
    return next;
}

} // namespace morvek::pagegen
