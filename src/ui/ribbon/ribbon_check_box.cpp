#include "ui/ribbon/ribbon_check_box.h"

#include <QAction>

namespace morvek::ui {

RibbonCheckBox::RibbonCheckBox(QAction* boundAction, QWidget* parent)
    : QCheckBox(parent), action(boundAction) {
    action->setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(22);
    connect(action, &QAction::changed, this, &RibbonCheckBox::ShowAction);
    ShowAction();
}

// The action decides the state: triggering it toggles it and runs the command.
void RibbonCheckBox::nextCheckState() {
    action->trigger();
    ShowAction();
}

void RibbonCheckBox::ShowAction() {
    setText(action->text());
    setToolTip(action->toolTip());
    setStatusTip(action->statusTip());
    setEnabled(action->isEnabled());
    setChecked(action->isChecked());
}

} // namespace morvek::ui
