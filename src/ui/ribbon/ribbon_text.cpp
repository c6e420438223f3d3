/*
 * Splits string-table entries at their first newline into a label and key tip, or into a command's
 * description and title. It also builds tooltip rich text from a title and description, wrapping
 * each before escaping it.
 */
#include "ui/ribbon/ribbon_text.h"

#include "base/string_table.h"
#include "base/wrap_text.h"

using namespace Qt::StringLiterals;

namespace morvek::ui {
namespace {

// Wrapped at the tooltip width, escaped, with its line breaks as rich text.
QString TooltipLines(const QString& text) {
    // Escaping happens after wrapping, so markup in the text is shown literally; the wrap's
    // newlines then become HTML breaks.
    return base::WrapText(text, base::kTooltipColumns).toHtmlEscaped().replace(u"\n"_s, u"<br/>"_s);
}

} // namespace

RibbonLabel SplitLabel(const QString& label) {
    const qsizetype split = label.indexOf(u'\n');
    // Without a newline, the whole string is the text and the key tip is empty.
    if (split < 0) {
        return {label, {}};
    }
    // Only the first newline splits the string; any later ones stay in the second part.
    return {label.left(split), label.mid(split + 1)};
}

RibbonLabel LoadLabel(int stringId) {
    return SplitLabel(base::LoadString(stringId));
}

CommandTexts LoadCommandTexts(int commandId) {
    const RibbonLabel parts = SplitLabel(base::LoadString(commandId));
    // The part before the newline becomes the description and the part after it the title.
    return {parts.keyTip, parts.text};
}

QString TooltipText(const QString& title, const QString& description) {
    if (title.isEmpty() && description.isEmpty()) {
        return {};
    }
    // An empty title with a description still yields empty bold tags followed by a break.
    QString text = u"<b>"_s + TooltipLines(title) + u"</b>"_s;
    if (!description.isEmpty()) {
        text += u"<br/>"_s + TooltipLines(description);
    }
    return text;
}

} // namespace morvek::ui
