#pragma once

#include <QCheckBox>

class QAction;

namespace morvek::ui {

// A check box of a panel that shows and drives a checkable action: a click triggers the
// action, and the action's checked state, enabling and tooltip show in the box.
class RibbonCheckBox final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonCheckBox)

public:
    RibbonCheckBox(QAction* action, QWidget* parent);

protected:
    void nextCheckState() override;

private:
    void ShowAction();

    QAction* action;
};

} // namespace morvek::ui
