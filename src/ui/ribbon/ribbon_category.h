#pragma once

#include <QWidget>

class QHBoxLayout;

namespace morvek::ui {

class RibbonPanel;

// One category page: its panels side by side. Panels collapse from the right when the page
// is too narrow for all of them.
class RibbonCategory final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonCategory)

public:
    RibbonCategory(const QString& label, const QString& keyTip, QWidget* parent);

    QString Label() const { return label; }
    QString KeyTip() const { return keyTip; }
    RibbonPanel* AddPanel(const QString& label, const QPixmap& image);
    QList<RibbonPanel*> Panels() const { return panels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitPanels();

    QString label;
    QString keyTip;
    QHBoxLayout* row;
    QList<RibbonPanel*> panels;
};

} // namespace morvek::ui
