#pragma once

#include "platform/program_settings.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QIcon;
class QLineEdit;
class QMenu;
class QSlider;

namespace morvek::app {
class HistoryList;
}

namespace morvek::ui {

class HistoryListBox;
class RibbonBar;
class RibbonCategory;
class RibbonPanel;

struct RibbonOptions {
    bool userMode = false;
    bool shiftAtStart = false;
    int zoomHtml = platform::settings::kTextZoom.defaultValue;
    QString navFontSize = platform::settings::kNavFontSize.defaultValue.toString();
};

// The program's ribbon, built from the ribbon kit: its categories, panels and commands. The
// frame carries the commands out: it connects to the actions, sets their enabling and marks,
// and follows the signals of the ribbon's sliders, edit box and list. Those widgets carry
// their command ids as object names.
class CMainRibbon final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMainRibbon)

public:
    CMainRibbon(const RibbonOptions& options, QWidget* parent);
    ~CMainRibbon() override;

    // The action of a command id (buttons, menu items, the check box ID_VIEW_STATUS_BAR, the
    // looks); nullptr for an id the ribbon does not carry. Triggering runs the command;
    // enabling greys the element.
    QAction* Command(int id) const;
    // The sub-menu of ID_XML_DISPLAY that the frame fills; nullptr in user mode.
    QMenu* XmlMenu() const { return xmlMenu; }
    // The list of visited pages (ID_HISTORY_LIST), as the page history fills it.
    app::HistoryList& HistoryList() const;
    // The text of the navigation font size box, as typed.
    QString NavFontSize() const;
    // The optical zoom follows the HTML view; the table view has none.
    void SetOpticalZoomEnabled(bool enabled);
    // Moves the optical zoom back to 100 % without reporting it.
    void ResetOpticalZoom();

signals:
    void textZoomChanged(int position);
    void opticalZoomChanged(int percent);
    // Enter, leaving the box, or a step of its spin buttons.
    void navFontSizeChanged(const QString& text);
    // An entry of the list of visited pages was chosen.
    void historyEntryChosen();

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
    QSlider* opticalZoom = nullptr;
    QLineEdit* navFontEdit = nullptr;
    QMenu* xmlMenu = nullptr;
    std::unique_ptr<HistoryListBox> historyList;
};

} // namespace morvek::ui
