/*
 * Converts a TEXTBEREICH element into one line of HTML. HandleTextArea walks the element's records
 * into a TextArea, where the last value of each kind wins. WriteTextArea then writes it: an
 * optional nobr around an alignment division, an optional link, and the text inside font markup
 * for size, face and colour. Inside a frame the text is first put in a paragraph that carries the
 * frame's style.
 */
#include "base/template_text.h"
#include "base/tokenize.h"
#include "base/trim.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/link_target.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/text_elements.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// The collected values of one text area. An empty string means that part is left out of the
// markup.
struct TextArea {
    QString nobrOpen;
    QString nobrClose;
    QString text;
    QString colour;
    QString size;
    QString font;
    QString align;
    QString link;
};

// " face=\"..\" size=\"..\" " from a font written as name and size separated by a comma.
QString FaceAttribute(const QString& font) {
    if (font.isEmpty()) {
        return {};
    }
    // The first piece is the face and the second the size, each trimmed. A missing piece leaves
    // its attribute value empty.
    const QStringList pieces = base::Tokenize(font, u",");
    const QString face = pieces.size() > 0 ? base::Trim(pieces[0]) : QString();
    const QString size = pieces.size() > 1 ? base::Trim(pieces[1]) : QString();
    return base::FillTemplate(u" face=\"%s\" size=\"%s\" ", {face, size});
}

// In a frame every text stands in a paragraph that carries the frame's style.
QString FrameParagraph(const QString& style, const QString& text) {
    return base::FillTemplate(u"<p style=\"%s\">", {style}) + text + u"</p>";
}

void WriteTextLine(const TextArea& area, QString& output) {
    const QString faceAttr = FaceAttribute(area.font);
    const QString colourAttr =
        area.colour.isEmpty() ? QString() : base::FillTemplate(u" color=\"%s\" ", {area.colour});
    // The size gets a font element of its own around the face and colour element, so a size is
    // applied even without a face or colour.
    if (!area.size.isEmpty()) {
        base::AppendTemplate(output, u"<font size=\"%s\" >", {area.size});
    }
    if (!faceAttr.isEmpty() || !colourAttr.isEmpty()) {
        base::AppendTemplate(output, u"<font %s %s>%s</font>", {faceAttr, colourAttr, area.text});
    } else {
        output += area.text;
    }
    if (!area.size.isEmpty()) {
        output += u"</font>";
    }
    output += u"\r\n";
}

// The nesting runs from outside in: nobr, the alignment division, the link, then the font markup
// and text.
void WriteTextArea(const TextArea& area, QString& output) {
    output += area.nobrOpen;
    {
        // The inner block ends the division before nobrClose is appended.
        AlignmentDivision division(output, area.align);
        if (!area.link.isEmpty()) {
            base::AppendTemplate(output, u"<a href=\"%s\">", {area.link});
        }
        WriteTextLine(area, output);
        if (!area.link.isEmpty()) {
            output += u"</a>";
        }
    }
    output += area.nobrClose;
}

} // namespace

qsizetype HandleTextArea(CPageConverter& converter, qsizetype index, QString& output,
                         const std::optional<QString>& frameStyle) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    TextArea area;
    const ElementEnd end = WalkRecords(tags, index, xml::TAG_TEXTBEREICH, [&](qsizetype i) {
        const xml::CTagData& record = tags[i];
        // Both records of KEIN_ZEILENUMBRUCH count: the opening sets <nobr> and the closing sets
        // </nobr>. For that reason the check comes before closing records are skipped.
        if (record.tagId == xml::TAG_KEIN_ZEILENUMBRUCH) {
            if (record.isOpen) {
                area.nobrOpen = QStringLiteral("<nobr>");
            } else {
                area.nobrClose = QStringLiteral("</nobr>");
            }
            return i + 1;
        }
        if (!record.isOpen) {
            return i + 1;
        }
        switch (record.tagId) {
        case xml::TAG_TEXT:
            // With a frame style the text is wrapped by FrameParagraph; without one it is used as
            // given.
            area.text = frameStyle ? FrameParagraph(*frameStyle, record.value.toString())
                                   : record.value.toString();
            break;
        case xml::TAG_FARBE:
            area.colour = record.value.toString();
            break;
        case xml::TAG_GROESSE:
            area.size = record.value.toString();
            break;
        case xml::TAG_SCHRIFT:
            area.font = record.value.toString();
            break;
        case xml::TAG_AUSRICHTUNG:
            area.align = record.value.toString();
            break;
        case xml::TAG_LINKAKTION:
            area.link = ResolveLinkTarget(converter, record);
            break;
        default:
            break;
        }
        return i + 1;
    });
    // The area is written once after the walk, so the order of its settings within the element
    // does not matter.
    WriteTextArea(area, output);
    return end.next;
}

} // namespace morvek::pagegen
