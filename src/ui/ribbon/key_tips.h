#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

class QKeyEvent;
class QWidget;

namespace morvek::ui {

class RibbonBar;
class RibbonCategory;

// The key tips of a ribbon. Pressing and releasing Alt shows the tips of the application
// button, the tabs, the quick-access row and the elements right of the tabs; a tab's key
// then shows the tips of its category, an element's key runs it. Esc goes back one level.
class KeyTips final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyTips)

public:
    explicit KeyTips(RibbonBar* bar);

    enum class Level { Off, Top, Category };
    Level CurrentLevel() const { return level; }
    // The badges shown, as key and the element they stand over.
    QList<std::pair<QString, QWidget*>> Shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QString keys;
        QPointer<QWidget> element;
        RibbonCategory* category = nullptr;
    };

    bool HandleKey(QKeyEvent* event);
    bool Concerns(QObject* watched) const;
    void Show(Level shown);
    void Activate(const Target& target);
    QList<Target> TopTargets() const;
    QList<Target> CategoryTargets() const;

    RibbonBar* bar;
    Level level = Level::Off;
    bool altAlone = false;
    QList<Target> targets;
    QList<QWidget*> badges;
};

} // namespace morvek::ui
