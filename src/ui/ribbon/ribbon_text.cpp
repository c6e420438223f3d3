#include "ui/ribbon/ribbon_text.h"

#include "base/string_table.h"

using namespace Qt::StringLiterals;

namespace morvek::ui {

RibbonLabel SplitLabel(const QString& label) {
    const qsizetype split = label.indexOf(u'\n');
    if (split < 0) {
        return {label, {}};
    }
    return {label.left(split), label.mid(split + 1)};
}

RibbonLabel LoadLabel(int stringId) {
    return SplitLabel(base::LoadString(stringId));
}

CommandTexts LoadCommandTexts(int commandId) {
    const RibbonLabel parts = SplitLabel(base::LoadString(commandId));
    return {parts.keyTip, parts.text};
}

QString TooltipText(const QString& title, const QString& description) {
    if (title.isEmpty() && description.isEmpty()) {
        return {};
    }
    QString text = u"<b>"_s + title.toHtmlEscaped() + u"</b>"_s;
    if (!description.isEmpty()) {
        QString body = description.toHtmlEscaped();
        body.replace(u'\r', u'\n').replace(u"\n"_s, u"<br/>"_s);
        text += u"<br/>"_s + body;
    }
    return text;
}

} // namespace morvek::ui
