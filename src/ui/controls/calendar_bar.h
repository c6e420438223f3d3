#pragma once

#include <QWidget>

class QCalendarWidget;

namespace morvek::ui {

// The calendar pane of the area bar: a month calendar with week numbers, below it the heading
// "Eigene Kalender" and a light yellow entry "Kalender". A display only.
class CCalendarBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CCalendarBar)

public:
    explicit CCalendarBar(QWidget* parent = nullptr);
    ~CCalendarBar() override;

    // The top of the heading band, 70 pixels above the bottom edge.
    int HeadingTop() const;
    QCalendarWidget* Calendar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int BandHeight() const;
    void PaintHeading(QPainter& painter, const QRect& band) const;
    void PaintCalendarEntry(QPainter& painter, const QRect& band) const;

    QCalendarWidget* calendar;
    int headingTop = 0;
};

} // namespace morvek::ui
