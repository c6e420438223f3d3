#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace morvek::ui {

// The strip at the top of the area bar that names the active tab.
class BarCaption final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarCaption)

public:
    explicit BarCaption(QWidget* parent);

    void SetText(const QString& text);
    QString Text() const { return text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont CaptionFont() const;

    QString text;
};

} // namespace morvek::ui
