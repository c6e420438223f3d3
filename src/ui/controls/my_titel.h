#pragma once

#include <QWidget>

namespace morvek::ui {

// A description panel: its text wrapped at word boundaries on a light blue ground, 5 pixels
// from every edge, "&" shown as it is; the characters stand black on white.
class CMyTitel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyTitel)

public:
    explicit CMyTitel(QWidget* parent = nullptr);
    ~CMyTitel() override;

    void SetText(const QString& text);
    QString text() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect(const QRect& area) const;

    QString title;
};

} // namespace morvek::ui
