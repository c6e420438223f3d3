/*
 * Turns a page's records into HTML text. GeneratePageHtml first moves the program section into the
 * program table, then walks the top-level records. Each opening record goes to its element's
 * handler, which returns where to go on, and after every element the text so far is offered to
 * takeText. The output counts as the page's text, converter.pageText, only while this walk runs.
 */
#include "pagegen/media_elements.h"
#include "pagegen/page_converter.h"
#include "pagegen/page_frame.h"
#include "pagegen/program_capture.h"
#include "pagegen/table_elements.h"
#include "pagegen/text_elements.h"
#include "xml/tag_id.h"

namespace morvek::pagegen {
namespace {

// One element at the page's top level, opening at index; returns the index to go on at.
// Elements without a top-level handler (XML, HTML, stray children) are passed over.
qsizetype GenerateTopLevelElement(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagData& record = converter.tags[index];
    switch (record.tagId) {
    case xml::TAG_SEITE:
        return HandlePage(converter, index + 1, output);
    case xml::TAG_SEITENKOPF:
        return HandlePageHeader(converter, index + 1, output);
    case xml::TAG_TEXTBEREICH:
        return HandleTextArea(converter, index + 1, output);
    case xml::TAG_ABSATZ:
        return HandleParagraph(converter, index + 1, output);
    case xml::TAG_ABSTAND: {
        // At top level a spacing element is wrapped in its own paragraph.
        output += u"<p>";
        const qsizetype next = HandleSpacing(converter, index + 1, output);
        output += u"</p>";
        return next;
    }
    case xml::TAG_NEUEZEILE:
        return HandleLineBreaks(converter, index + 1, output);
    case xml::TAG_ANKER:
        WriteAnchor(record.value.toString(), output);
        return index + 1;
    case xml::TAG_CDATA:
        WriteRawHtml(converter, record.value.toString(), output);
        return index + 1;
    case xml::TAG_RAHMEN:
        return HandleFrame(converter, index + 1, output);
    case xml::TAG_TABELLE:
        return HandleTable(converter, index + 1, output);
    case xml::TAG_IF:
    case xml::TAG_IFNOT:
        // Going on after the opening record handles a used section's elements as top-level ones;
        // otherwise the whole section is skipped.
        return EnterCondition(converter, index);
    default:
        // Records that no media handler takes get no output and are stepped over one at a time.
        return HandleMediaElement(converter, index, output).value_or(index + 1);
    }
}

} // namespace

bool GeneratePageHtml(CPageConverter& converter, QString& output) {
    if (!CaptureProgramTable(converter)) {
        return false;
    }
    converter.pageText = &output;
    output += u"<html>\r\n";
    for (qsizetype i = 0; i < converter.tags.size();) {
        // Closing records and other records that are not opening ones are stepped over.
        i = converter.tags[i].isOpen ? GenerateTopLevelElement(converter, i, output) : i + 1;
        PassOnPageText(converter, output);
    }
    output += u"</body></html>\r\n";
    converter.pageText = nullptr;
    return true;
}

void PassOnPageText(const CPageConverter& converter, QString& output) {
    // Comparing addresses keeps text that handlers write into their own strings, such as header
    // cells, out of the spool until it reaches the page's output.
    if (converter.takeText && &output == converter.pageText) {
        converter.takeText(output);
    }
}

} // namespace morvek::pagegen
