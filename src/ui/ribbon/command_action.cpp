/*
 * Builds command actions whose tips come from the command texts loaded by id, and stores key tips
 * as a dynamic property on the widget, which KeyTip reads back.
 */
#include "ui/ribbon/command_action.h"

#include "ui/ribbon/ribbon_text.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace morvek::ui {
namespace {

constexpr char kKeyTipProperty[] = "morvekKeyTip";

// Removes mnemonic ampersands and a trailing ellipsis, so "&Open..." becomes "Open".
QString PlainLabel(QString label) {
    label.remove(u'&');
    if (label.endsWith(QStringLiteral("..."))) {
        label.chop(3);
    }
    return label;
}

} // namespace

QAction* CreateCommandAction(int id, const QString& label, const QIcon& icon, QObject* parent) {
    auto* action = new QAction(icon, label, parent);
    SetCommandTexts(action, id, label);
    return action;
}

void SetCommandTexts(QAction* action, int id, const QString& label) {
    CommandTexts texts = LoadCommandTexts(id);
    // Only the title falls back to the label; an empty description stays empty in both tips.
    if (texts.title.isEmpty()) {
        texts.title = PlainLabel(label);
    }
    action->setData(id);
    action->setStatusTip(texts.description);
    action->setToolTip(TooltipText(texts.title, texts.description));
}

void SetKeyTip(QWidget* element, const QString& keyTip) {
    element->setProperty(kKeyTipProperty, keyTip);
}

QString KeyTip(const QWidget* element) {
    return element->property(kKeyTipProperty).toString();
}

} // namespace morvek::ui
