#pragma once

#include <QAbstractButton>

namespace morvek::ui {

class RibbonCategory;

// The tab of a category in the tab row. The bar draws the chosen tab together with its
// page; the tab itself draws its label and the hover mark.
class RibbonTab final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonTab)

public:
    RibbonTab(RibbonCategory* category, QWidget* parent);

    RibbonCategory* Category() const { return category; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RibbonCategory* category;
};

} // namespace morvek::ui
