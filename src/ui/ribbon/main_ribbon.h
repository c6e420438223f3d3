#pragma once

#include "platform/program_settings.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QIcon;
class QLineEdit;
class QMenu;
class QSlider;

namespace morvek::ui {

class RibbonBar;
class RibbonCategory;
class RibbonPanel;

struct RibbonOptions {
    bool userMode = false;
    bool shiftAtStart = false;
    int zoomHtml = platform::settings::kTextZoom.defaultValue;
    QString navFontSize = platform::settings::kNavFontSize.defaultValue.toString();
};

// The program's ribbon with all its commands. The frame carries the commands out: it
// connects to the actions and widgets below and sets their enabling and marks.
class CMainRibbon final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMainRibbon)

public:
    CMainRibbon(const RibbonOptions& options, QWidget* parent);

    // The action of a command id (buttons, menu items, the check box 59393, the looks
    // 210..218); nullptr for an id the ribbon does not carry. Triggering runs the command;
    // enabling greys the element.
    QAction* Command(int id) const;
    QSlider* TextZoomSlider() const;    // base::ID_TEXT_ZOOM
    QSlider* OpticalZoomSlider() const; // base::ID_OPTICAL_ZOOM
    QLineEdit* NavFontEdit() const;     // the edit of base::ID_NAV_FONT_SIZE
    QComboBox* HistoryCombo() const;    // base::ID_HISTORY_LIST
    QMenu* XmlMenu() const; // the sub-menu of base::ID_XML_DISPLAY; nullptr in user mode

private:
    QAction* AddCommand(int id, int labelId, const QIcon& icon);
    QWidget* AddButton(RibbonPanel* panel, int id, int labelId, int image);

    void BuildMainPanel();
    void BuildHomeCategory(const RibbonOptions& options);
    void BuildClipboardPanel(RibbonCategory* category);
    void BuildViewPanel(RibbonCategory* category, int zoomHtml);
    void BuildNavigationPanel(RibbonCategory* category, const QString& navFontSize);
    void BuildExtrasPanel(RibbonCategory* category);
    void BuildAdministrationPanel(RibbonCategory* category, bool shiftAtStart);
    void BuildTabRow();

    RibbonBar* bar;
    QHash<int, QAction*> commands;
    QSlider* textZoom = nullptr;
    QSlider* opticalZoom = nullptr;
    QLineEdit* navFontEdit = nullptr;
    QComboBox* historyCombo = nullptr;
    QMenu* xmlMenu = nullptr;
};

} // namespace morvek::ui
