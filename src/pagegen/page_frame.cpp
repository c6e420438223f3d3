/*
 * Writes the head and body opening of a page, and the page header table. HandlePage walks the
 * children of a SEITE element into a PageFrame of ready-made fragments, then writes the head and
 * the body tag from them. HandlePageHeader gathers image or clock output into one cell and
 * text-area output into another, then writes both in a borderless full-width table followed by a
 * horizontal rule. Both handlers get the index after the element's opening record and return the
 * index to go on at.
 */
#include "pagegen/page_frame.h"

#include "base/template_text.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/media_elements.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/style_colour.h"
#include "pagegen/text_elements.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// Each field holds a finished HTML fragment, or is empty when the page set nothing; a later child
// of the same kind replaces an earlier one.
struct PageFrame {
    QString title;
    QString backgroundImage;
    QString backgroundColour;
    QString styleSheet;
    QString attachment;
    QString position;
    QString repeat;
};

QString BackgroundColourStyle(const QString& colour) {
    return base::FillTemplate(u"style=\"background-color:%s\"", {colour});
}

void ReadPageChild(const CPageConverter& converter, const xml::CTagData& record, PageFrame& frame) {
    const QString value = record.value.toString();
    switch (record.tagId) {
    case xml::TAG_TEXT:
        frame.title = base::FillTemplate(u"<title>%s</title>\r\n", {value});
        break;
    case xml::TAG_DATEI:
        // The background image is resolved against the page's folder and reported to a watcher as
        // Background.
        frame.backgroundImage = base::FillTemplate(
            u"style=\"background-image:url(%s)\"",
            {converter.ResolveFile(ReferenceKind::Background, record, converter.pageFolder)});
        break;
    case xml::TAG_FARBE:
        frame.backgroundColour = BackgroundColourStyle(value);
        break;
    case xml::TAG_CSS:
        // With no base, a relative stylesheet path stays relative, unlike the background image.
        frame.styleSheet =
            base::FillTemplate(u"<link rel=\"stylesheet\" type=\"text/css\" href=\"%s\">\r\n",
                               {converter.ResolveFile(ReferenceKind::StyleSheet, record)});
        break;
    case xml::TAG_ATTACHMENT:
        frame.attachment = base::FillTemplate(u"style=\"background-attachment:%s\"", {value});
        break;
    case xml::TAG_POSITION:
        frame.position = base::FillTemplate(u"style=\"background-position:%s\"", {value});
        break;
    case xml::TAG_REPEAT:
        frame.repeat = base::FillTemplate(u"style=\"background-repeat:%s\"", {value});
        break;
    default:
        break;
    }
}

void WritePageFrame(const PageFrame& frame, QString& output) {
    // An untitled page still gets an empty title element.
    const QString title = frame.title.isEmpty() ? QStringLiteral("<title></title>") : frame.title;
    base::AppendTemplate(output, u"<head>%s%s</head>\r\n", {title, frame.styleSheet});
    // Every fragment fills its own slot, so unset fragments leave only blanks between the
    // attributes.
    base::AppendTemplate(output, u"<body %s %s %s %s %s>\r\n",
                         {frame.backgroundImage, frame.backgroundColour, frame.attachment,
                          frame.position, frame.repeat});
}

} // namespace

qsizetype HandlePage(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    // The opening record sits just before index, since handlers are called with the index after
    // it.
    ClassWrapper wrapper(output, tags[index - 1]);
    PageFrame frame;
    const qsizetype next = WalkElement(tags, index, xml::TAG_SEITE, [&](qsizetype i) {
        ReadPageChild(converter, tags[i], frame);
        return i + 1;
    });
    const std::optional<quint32> lookColour = converter.document.pageColour;
    // The look's colour overrides a FARBE colour, but only on pages without a background image.
    if (frame.backgroundImage.isEmpty() && lookColour) {
        frame.backgroundColour = BackgroundColourStyle(HashColour(*lookColour));
    }
    WritePageFrame(frame, output);
    return next;
}

qsizetype HandlePageHeader(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    QString imageCell;
    QString textCell;
    // Grey rule unless a FARBE child names another colour.
    QString ruleColour = QStringLiteral("#808080");
    const qsizetype next = WalkElement(tags, index, xml::TAG_SEITENKOPF, [&](qsizetype i) {
        switch (tags[i].tagId) {
        case xml::TAG_BILD:
            // Child handlers get the index after the child's opening record and write into the
            // cell strings, so several images or text areas pile up in the same cell.
            return HandleImage(converter, i + 1, imageCell);
        case xml::TAG_UHR:
            return HandleClock(converter, i + 1, imageCell);
        case xml::TAG_TEXTBEREICH:
            return HandleTextArea(converter, i + 1, textCell);
        case xml::TAG_FARBE:
            ruleColour = tags[i].value.toString();
            return i + 1;
        default:
            return i + 1;
        }
    });
    base::AppendTemplate(
        output,
        u"<table  width=\"100%%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
        u"<colgroup width=\"10pt\" span=\"1\"></colgroup>\r\n"
        u" <tr>\r\n"
        u"  <td>%s</td>\r\n"
        u"  <td>%s</td>\r\n"
        u" </tr>\r\n"
        u"</table>\r\n"
        u"<hr color=\"%s\" size=\"2\" noshade>\r\n",
        {imageCell, textCell, ruleColour});
    return next;
}

} // namespace morvek::pagegen
