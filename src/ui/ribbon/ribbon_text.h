#pragma once

#include <QString>

// How the ribbon reads its texts from the string table: a label may carry its key tip after
// "\n"; a command's entry holds the description before "\n" and the tooltip title after it.
namespace morvek::ui {

struct RibbonLabel {
    QString text;
    QString keyTip;
};

RibbonLabel SplitLabel(const QString& label);
RibbonLabel LoadLabel(int stringId);

struct CommandTexts {
    QString title;
    QString description;
};

CommandTexts LoadCommandTexts(int commandId);

// Rich text of a ribbon tooltip: the title in bold, the description below it, both wrapped
// at the tooltip width; empty when both are empty.
QString TooltipText(const QString& title, const QString& description);

} // namespace morvek::ui
