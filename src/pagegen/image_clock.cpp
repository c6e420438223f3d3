/*
 * Converts BILD and UHR elements into img and embed markup and routes FILM and FILM_EX to their
 * own handlers. Each handler starts just past the element's opening record, collects its
 * children's settings during the walk and writes the markup afterwards, inside an optional class
 * div and alignment div. Size values are split into width and height by SplitSize.
 */
#include "base/decimal.h"
#include "base/template_text.h"
#include "base/tokenize.h"
#include "base/trim.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/link_target.h"
#include "pagegen/media_elements.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/resource_file.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// Clock n is the resource n + 327; the browser view knows clocks by that element id.
constexpr int kClockResourceBase = 327;

// "320x240" gives ' width="320" height="240" '.
QString SizeAttribute(const QString& value) {
    const SizePieces size = SplitSize(value);
    return base::FillTemplate(u" width=\"%s\" height=\"%s\" ", {size.width, size.height});
}

struct Image {
    QString source;
    QString border = QStringLiteral("0");
    QString tooltip;
    QString align;
    QString sizeAttr;
    QString link;
};

// The alt text is always empty; a link wraps the whole img in an anchor.
void WriteImage(const Image& image, QString& output) {
    AlignmentDivision division(output, image.align);
    QString html = base::FillTemplate(u"<img alt=\"\" title=\"%s\" border=\"%s\" src=\"%s\" %s>",
                                      {image.tooltip, image.border, image.source, image.sizeAttr});
    if (!image.link.isEmpty()) {
        html = base::FillTemplate(u"<a href=\"%s\">", {image.link}) + html + u"</a>";
    }
    output += html + u"\r\n";
}

} // namespace

SizePieces SplitSize(const QString& value) {
    // Any of '*', 'x', 'X' or ',' separates, so "320*240" and "320,240" read like "320x240", and a
    // single number leaves the height empty.
    const QStringList pieces = base::Tokenize(value, u"*xX,");
    return {pieces.size() > 0 ? base::Trim(pieces[0]) : QString(),
            pieces.size() > 1 ? base::Trim(pieces[1]) : QString()};
}

qsizetype HandleImage(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    Image image;
    const qsizetype next = WalkElement(tags, index, xml::TAG_BILD, [&](qsizetype i) {
        const QString value = tags[i].value.toString();
        switch (tags[i].tagId) {
        case xml::TAG_DATEI:
            image.source = converter.ResolveFile(ReferenceKind::Image, tags[i]);
            break;
        case xml::TAG_RAHMEN:
            image.border = value;
            break;
        case xml::TAG_TOOLTIP:
            image.tooltip = value;
            break;
        case xml::TAG_AUSRICHTUNG:
            image.align = value;
            break;
        case xml::TAG_GROESSE:
            image.sizeAttr = SizeAttribute(value);
            break;
        case xml::TAG_LINKAKTION:
            image.link = ResolveLinkTarget(converter, tags[i]);
            break;
        default:
            break;
        }
        return i + 1;
    });
    WriteImage(image, output);
    return next;
}

qsizetype HandleClock(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    // Stays -1 when no UHRNUMMER child appears, and the file name then stays empty.
    int number = -1;
    QString fileName;
    QString align;
    QString sizeAttr;
    const qsizetype next = WalkElement(tags, index, xml::TAG_UHR, [&](qsizetype i) {
        const QString value = tags[i].value.toString();
        switch (tags[i].tagId) {
        case xml::TAG_UHRNUMMER:
            number = base::ReadDecimal(value);
            // Clock 3 gives "uhr3.swf" and resource 330.
            fileName = base::FillTemplate(u"uhr%d.swf", {number});
            // Only clocks 1 to 14 exist; asking for them alone also keeps the id in range.
            if (number >= 1 && number <= 14) {
                ProvideResourceFile(QStringLiteral("SWF_UHR"), number + kClockResourceBase,
                                    converter.document.tempFolder, fileName);
            }
            break;
        case xml::TAG_AUSRICHTUNG:
            align = value;
            break;
        case xml::TAG_GROESSE:
            sizeAttr = SizeAttribute(value);
            break;
        default:
            break;
        }
        return i + 1;
    });
    {
        // The block ends the alignment division right after the embed, before the class wrapper
        // closes at return.
        AlignmentDivision division(output, align);
        // The id is formed in 64 bits: a clock number near the int range must not overflow.
        const double elementId = static_cast<double>(number) + kClockResourceBase;
        base::AppendTemplate(output,
                             u"<embed  src=%s  %s wmode=transparent "
                             u"type=application/x-shockwave-flash id=%d></embed>",
                             {fileName, sizeAttr, elementId});
        output += u"\r\n";
    }
    return next;
}

std::optional<qsizetype> HandleMediaElement(CPageConverter& converter, qsizetype index,
                                            QString& output) {
    // index points at the element's own record; each handler gets index + 1 and reads the opening
    // record one before that.
    switch (converter.tags[index].tagId) {
    case xml::TAG_BILD:
        return HandleImage(converter, index + 1, output);
    case xml::TAG_UHR:
        return HandleClock(converter, index + 1, output);
    case xml::TAG_FILM:
        return HandleFilm(converter, index + 1, output);
    case xml::TAG_FILM_EX:
        return HandleExtendedFilm(converter, index + 1, output);
    default:
        // Any other record is no media element, which nullopt reports to the caller.
        return std::nullopt;
    }
}

} // namespace morvek::pagegen
