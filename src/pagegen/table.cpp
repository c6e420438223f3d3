/*
 * Converts a TABELLE element into a two-column HTML table. HandleTable walks the element's records
 * and updates a TableSettings as settings turn up. The first TABELLENZEILE writes the table head
 * with the settings in effect at that point. Each row is written by HandleTableRow with a RowFont
 * that is built on first need and dropped when GROESSE changes. HandleTableRow gathers a row's
 * link text, target, tooltip and description, then writes one row with two cells.
 */
#include "base/template_text.h"
#include "base/trim.h"
#include "config/variable_store.h"
#include "pagegen/element_wrappers.h"
#include "pagegen/link_target.h"
#include "pagegen/page_converter.h"
#include "pagegen/record_walk.h"
#include "pagegen/table_elements.h"
#include "xml/tag_id.h"

#include <optional>

namespace morvek::pagegen {
namespace {

// The settings of one table as read so far. Defaults hold until the element sets another value,
// and the head uses whatever holds when the first row is met.
struct TableSettings {
    QString columnWidth = QStringLiteral("30%");
    QString border = QStringLiteral("1");
    QString size = QStringLiteral("-1");
    QString colour = QStringLiteral("#000000");
    // Keeps the head to one per table. It is written at the first row rather than at the start, so
    // settings that precede the first row still count.
    bool headWritten = false;
    // The rows' font for the size and colour above, made for the first row that needs it.
    std::optional<RowFont> font;
};

struct TableRow {
    QString linkText;
    QString link;
    QString tooltip;
    QString description;
};

void WriteTableHead(const TableSettings& settings, QString& output) {
    output +=
        base::FillTemplate(u"<table border=\"%s\" width=\"100%%\" %s %s cellspacing=\"0\">\r\n",
                           {settings.border, QString(), QString()});
    base::AppendTemplate(output, u"<colgroup width=\"%s\" span=\"1\"></colgroup>\r\n",
                         {settings.columnWidth});
}

// Takes the row by value so that an empty description can be replaced by a non-breaking space,
// which keeps the second cell from being empty. Without a link, the link text stands in the first
// cell without an anchor.
void WriteTableRow(TableRow row, const RowFont& font, QString& output) {
    if (row.description.isEmpty()) {
        row.description = QStringLiteral("&nbsp");
    }
    QString linkOpen;
    QString linkClose;
    if (!row.link.isEmpty()) {
        linkOpen = base::FillTemplate(u"<a href=\"%s\">", {row.link});
        linkClose = QStringLiteral("</a>");
    }
    output += u"<tr>";
    base::AppendTemplate(output, u"<td title=\"%s\">%s%s%s%s%s</td>",
                         {row.tooltip, font.open, linkOpen, row.linkText, linkClose, font.close});
    base::AppendTemplate(output, u"<td>%s%s%s</td>", {font.open, row.description, font.close});
    output += u"</tr>\r\n";
}

// With the defaults, size "-1" and colour "#000000", this gives the opening "<font size="-1"
// color="#000000"><b>" and the closing "</b></font>". When both are empty it gives empty markup,
// so the cells carry no font.
RowFont RowFontOf(const QString& size, const QString& colour) {
    const QString sizeAttr =
        size.isEmpty() ? QString() : base::FillTemplate(u"size=\"%s\"", {size});
    const QString colourAttr =
        colour.isEmpty() ? QString() : base::FillTemplate(u"color=\"%s\"", {colour});
    if (sizeAttr.isEmpty() && colourAttr.isEmpty()) {
        return {};
    }
    return {base::FillTemplate(u"<font %s %s><b>", {sizeAttr, colourAttr}),
            QStringLiteral("</b></font>")};
}

} // namespace

// index is the first record after the row's opening, so tags[index - 1] is that opening, which the
// ClassWrapper receives. A later record of the same kind overwrites an earlier one. The row is
// written once, after the walk, and the returned index is where the caller continues.
qsizetype HandleTableRow(CPageConverter& converter, qsizetype index, QString& output,
                         const RowFont& font) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    TableRow row;
    const qsizetype next = WalkElement(tags, index, xml::TAG_TABELLENZEILE, [&](qsizetype i) {
        const QString value = tags[i].value.toString();
        switch (tags[i].tagId) {
        case xml::TAG_LINKTEXT:
            row.linkText = value;
            break;
        case xml::TAG_LINKAKTION:
            row.link = ResolveLinkTarget(converter, tags[i]);
            break;
        case xml::TAG_LINKTOOLTIP:
            row.tooltip = value;
            break;
        case xml::TAG_BESCHREIBUNG:
            row.description = value;
            break;
        default:
            break;
        }
        return i + 1;
    });
    WriteTableRow(row, font, output);
    return next;
}

qsizetype HandleTable(CPageConverter& converter, qsizetype index, QString& output) {
    const xml::CTagDataArray& tags = converter.tags;
    ClassWrapper wrapper(output, tags[index - 1]);
    TableSettings settings;
    const ElementEnd end = WalkRecords(tags, index, xml::TAG_TABELLE, [&](qsizetype i) {
        const xml::CTagData& record = tags[i];
        // Closing records are passed over; only opening records carry settings.
        if (!record.isOpen) {
            return i + 1;
        }
        switch (record.tagId) {
        case xml::TAG_SPALTENBREITE:
            // The width is trimmed and its variables are expanded, so it may come from the
            // variable store.
            settings.columnWidth = base::Trim(record.value);
            converter.document.variables.ExpandVariables(settings.columnWidth);
            return i + 1;
        case xml::TAG_RAHMEN:
            settings.border = record.value.toString();
            return i + 1;
        case xml::TAG_GROESSE:
            // A new size drops the cached font, so the next row builds it again. Rows already
            // written keep the old font.
            settings.size = record.value.toString();
            settings.font.reset();
            return i + 1;
        case xml::TAG_TABELLENZEILE: {
            // Settings read after the first row no longer reach the head.
            if (!settings.headWritten) {
                WriteTableHead(settings, output);
                settings.headWritten = true;
            }
            if (!settings.font) {
                settings.font = RowFontOf(settings.size, settings.colour);
            }
            const qsizetype next = HandleTableRow(converter, i + 1, output, *settings.font);
            PassOnPageText(converter, output);
            return next;
        }
        // Conditions go to EnterCondition, which returns the index to continue from.
        case xml::TAG_IF:
        case xml::TAG_IFNOT:
            return EnterCondition(converter, i);
        default:
            return i + 1;
        }
    });
    // Without a closing record no </table> is written.
    if (end.closed) {
        output += u"</table>\r\n";
    }
    return end.next;
}

} // namespace morvek::pagegen
