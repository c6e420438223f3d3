/*
 * Runs the key-tip mode of a ribbon as an event filter on the whole application. Pressing and
 * releasing Alt alone switches between Off and Top. While tips are shown, each key press in the
 * bar's window goes to HandleKey, which matches the typed text against the current targets. Show
 * rebuilds the targets and badges for a level from TopTargets or CategoryTargets. Activate either
 * opens a tab's category level or leaves key-tip mode and clicks or focuses the element. altAlone
 * records whether Alt has been held with no other key since it was pressed.
 */
#include "ui/ribbon/key_tips.h"

#include "base/ascii.h"
#include "ui/ribbon/application_button.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/key_tip_badge.h"
#include "ui/ribbon/ribbon_bar.h"
#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_panel.h"
#include "ui/ribbon/ribbon_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace morvek::ui {

KeyTips::KeyTips(RibbonBar* owner) : QObject(owner), bar(owner) {
    // A filter on qApp sees events for every object, so each handler first checks Concerns.
    qApp->installEventFilter(this);
}

QList<std::pair<QString, QWidget*>> KeyTips::Shown() const {
    QList<std::pair<QString, QWidget*>> shown;
    for (const Target& target : targets) {
        shown.append({target.keys, target.element.data()});
    }
    return shown;
}

bool KeyTips::Concerns(QObject* watched) const {
    const auto* widget = qobject_cast<QWidget*>(watched);
    // True only for widgets in the bar's own top-level window, and only while the bar is visible.
    return widget != nullptr && bar->isVisible() && widget->window() == bar->window();
}

bool KeyTips::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!Concerns(watched)) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            // A held Alt's auto-repeat keeps the current flag; only a fresh press sets it.
            altAlone = !key->isAutoRepeat() || altAlone;
            return false;
        }
        altAlone = false;
        // While tips are shown, every key press in the window is consumed, matched or not.
        if (level != Level::Off) {
            return HandleKey(key);
        }
        // Alt with a key runs a top-level key tip at once.
        if (key->modifiers() == Qt::AltModifier && !key->text().isEmpty()) {
            for (const Target& target : TopTargets()) {
                if (base::EqualsNoCase(target.keys, key->text())) {
                    Activate(target);
                    return true;
                }
            }
        }
        return false;
    }
    case QEvent::ShortcutOverride:
        // A key that runs a shortcut, such as Alt+Left, never arrives as a key press: Alt was
        // not pressed alone.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) {
            altAlone = false;
        }
        return false;
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only the release of an Alt that was pressed alone toggles the tips.
        if (key->key() != Qt::Key_Alt || !altAlone || !Concerns(watched)) {
            return false;
        }
        altAlone = false;
        Show(level == Level::Off ? Level::Top : Level::Off);
        return true;
    }
    // A mouse press or a window deactivation hides the tips, and the event still goes on to its
    // target.
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        altAlone = false;
        if (level != Level::Off && Concerns(watched)) {
            Show(Level::Off);
        }
        return false;
    default:
        return false;
    }
}

bool KeyTips::HandleKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc from a category goes back to the top tips; from the top it turns them off.
        Show(level == Level::Category ? Level::Top : Level::Off);
        return true;
    }
    const QString text = event->text();
    // Keys without text, such as the arrows, are swallowed while tips are shown.
    if (text.isEmpty()) {
        return true;
    }
    for (const Target& target : targets) {
        if (base::EqualsNoCase(target.keys, text)) {
            Activate(target);
            // With duplicate keys, the first target in list order wins.
            break;
        }
    }
    return true;
}

void KeyTips::Activate(const Target& target) {
    // Tab targets carry their category: the ribbon switches to it and shows its tips instead of
    // running anything.
    if (target.category != nullptr) {
        bar->SetCurrentCategory(target.category);
        Show(Level::Category);
        return;
    }
    Show(Level::Off);
    if (target.element.isNull()) {
        return;
    }
    // Buttons are clicked; any other element only gets keyboard focus.
    if (auto* button = qobject_cast<QAbstractButton*>(target.element.data())) {
        button->click();
    } else {
        target.element->setFocus(Qt::ShortcutFocusReason);
    }
}

QList<KeyTips::Target> KeyTips::TopTargets() const {
    QList<Target> top;
    // The order sets precedence for duplicate keys: application button, tabs, quick-access row,
    // then the tab row's elements.
    if (bar->AppButton() != nullptr) {
        top.append({KeyTip(bar->AppButton()), bar->AppButton(), nullptr});
    }
    for (RibbonTab* tab : bar->Tabs()) {
        top.append({tab->Category()->KeyTip(), tab, tab->Category()});
    }
    for (QWidget* element : bar->QuickAccessElements() + bar->TabRowElements()) {
        top.append({KeyTip(element), element, nullptr});
    }
    return top;
}

QList<KeyTips::Target> KeyTips::CategoryTargets() const {
    QList<Target> shown;
    const RibbonCategory* category = bar->CurrentCategory();
    if (category == nullptr) {
        return shown;
    }
    for (const RibbonPanel* panel : category->Panels()) {
        // A collapsed panel offers one tip for its panel button in place of its elements.
        if (panel->IsCollapsed()) {
            shown.append({panel->KeyTip(), panel->CollapsedButton(), nullptr});
            continue;
        }
        for (QWidget* element : panel->Elements()) {
            shown.append({KeyTip(element), element, nullptr});
        }
    }
    return shown;
}

void KeyTips::Show(Level shown) {
    // Each call discards the old badges and targets, and the level is set before the candidates
    // are chosen for it.
    qDeleteAll(badges);
    badges.clear();
    targets.clear();
    level = shown;
    const QList<Target> candidates = level == Level::Top        ? TopTargets()
                                     : level == Level::Category ? CategoryTargets()
                                                                : QList<Target>{};
    for (const Target& target : candidates) {
        // Targets with no key or a hidden or destroyed element get no badge and cannot be matched.
        if (target.keys.isEmpty() || target.element.isNull() || !target.element->isVisible()) {
            continue;
        }
        targets.append(target);
        // Badges are children of the bar, so PlaceOver positions them in the bar's coordinates.
        auto* badge = new KeyTipBadge(target.keys, bar);
        badge->PlaceOver(target.element);
        badge->show();
        badge->raise();
        badges.append(badge);
    }
}

} // namespace morvek::ui
