/*
 * Converts spacing, line-break and paragraph elements, and writes anchors and raw HTML.
 * HandleSpacing and HandleLineBreaks share HandleRepeat, which repeats a fixed piece as often as
 * the opening record's decimal value says. HandleParagraph wraps its children in <p>. It sends
 * spacing, breaks and conditions to their handlers and everything else to HandleMediaElement.
 */
#include "base/decimal.h"
#include "base/template_text.h"
#include "base/trim.h"
#include "config/variable_store.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/media_elements.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/text_elements.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// ABSTAND and NEUEZEILE: the piece repeated as often as the element's value says.
qsizetype HandleRepeat(CPageConverter& converter, qsizetype index, QString& output, int tagId,
                       QStringView piece) {
    const xml::CTagData& opening = converter.tags[index - 1];
    ClassWrapper wrapper(output, opening);
    // For a value of 3, ABSTAND writes "&nbsp;&nbsp;&nbsp;" and NEUEZEILE writes "<br><br><br>",
    // each followed by CRLF. A count of zero or less writes only the CRLF.
    const int count = base::ReadDecimal(opening.value);
    for (int n = 0; n < count; ++n) {
        output += piece;
    }
    output += u"\r\n";
    // Whatever the element contains is skipped, and the index after it is returned.
    return SkipElement(converter.tags, index, tagId);
}

} // namespace

qsizetype HandleSpacing(CPageConverter& converter, qsizetype index, QString& output) {
    return HandleRepeat(converter, index, output, xml::TAG_ABSTAND, u"&nbsp;");
}

qsizetype HandleLineBreaks(CPageConverter& converter, qsizetype index, QString& output) {
    return HandleRepeat(converter, index, output, xml::TAG_NEUEZEILE, u"<br>");
}

qsizetype HandleParagraph(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    output += u"<p>\r\n";
    const qsizetype next = WalkElement(tags, index, xml::TAG_ABSATZ, [&](qsizetype i) {
        switch (tags[i].tagId) {
        case xml::TAG_ABSTAND:
            return HandleSpacing(converter, i + 1, output);
        case xml::TAG_NEUEZEILE:
            return HandleLineBreaks(converter, i + 1, output);
        case xml::TAG_IF:
        case xml::TAG_IFNOT:
            return EnterCondition(converter, i);
        default:
            // A record that is no media element is passed over by one step.
            return HandleMediaElement(converter, i, output).value_or(i + 1);
        }
    });
    output += u"</p>\r\n";
    return next;
}

void WriteAnchor(const QString& name, QString& output) {
    base::AppendTemplate(output, u"<a name=\"%s\"></a>\r\n", {name});
}

void WriteRawHtml(const CPageConverter& converter, const QString& text, QString& output) {
    // The text is trimmed and its variables are expanded, then appended to the page as HTML
    // without escaping.
    QString html = base::Trim(text);
    converter.document.variables.ExpandVariables(html);
    output += html;
}

} // namespace morvek::pagegen
