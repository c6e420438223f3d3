/*
 * Builds the ribbon once, in its constructor: the application-button panel, the home category, and
 * the tab row with the look menu and two icon buttons. Each command action is stored in the
 * commands map under its id, and Command looks it up there; an unknown id gives null. The
 * quick-access entries are taken from that map, so the file commands must be built before them.
 */
#include "ui/frame/main_ribbon.h"

#include "base/command_id.h"
#include "base/string_table.h"
#include "ui/frame/history_list_box.h"
#include "ui/icons/icon_strip.h"
#include "ui/looks/look_definition.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/main_panel.h"
#include "ui/ribbon/ribbon_bar.h"
#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_panel.h"
#include "ui/ribbon/ribbon_text.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

// A command of the main panel shows its large image there and its small one elsewhere.
QIcon FileIcon(int image) {
    // The large image serves the main panel, and the small pixmap added to the same icon serves
    // other places. Both images use the same index in their strips.
    QIcon icon = StripIcon(IconStrip::FileLarge, image);
    icon.addPixmap(StripPixmap(IconStrip::FileSmall, image));
    return icon;
}

// The looks of Office 2007 stand in a submenu of their own.
bool InOffice2007Menu(const LookDefinition& look) {
    // This relies on every Office 2007 look id being at or above ID_LOOK_OFFICE_2007_BLUE.
    return look.id >= base::ID_LOOK_OFFICE_2007_BLUE;
}

} // namespace

CMainRibbon::CMainRibbon(const RibbonOptions& options, QWidget* parent)
    : QWidget(parent), bar(new RibbonBar(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    // A fixed vertical policy keeps the ribbon from growing taller when the window grows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    BuildMainPanel();
    BuildHomeCategory(options);
    BuildTabRow();
    // Both actions were already inserted by BuildMainPanel; an id that is missing would give null.
    bar->AddQuickAccess(commands.value(base::ID_FILE_NEW));
    bar->AddQuickAccess(commands.value(base::ID_FILE_OPEN));
}

CMainRibbon::~CMainRibbon() = default;

QAction* CMainRibbon::Command(int id) const {
    return commands.value(id);
}

app::HistoryList& CMainRibbon::HistoryList() const {
    return *historyList;
}

QString CMainRibbon::NavFontSize() const {
    return navFontEdit->text();
}

void CMainRibbon::SetOpticalZoomEnabled(bool enabled) {
    opticalZoom->setEnabled(enabled);
}

void CMainRibbon::ResetOpticalZoom() {
    // The blocker suppresses the slider's signals, so resetting to 100 does not itself apply a
    // zoom.
    const QSignalBlocker blocker(opticalZoom);
    opticalZoom->setValue(100);
}

QAction* CMainRibbon::AddCommand(int id, int labelId, const QIcon& icon) {
    QAction* action = CreateCommandAction(id, LoadLabel(labelId).text, icon, this);
    // Inserting an id that is already in the map replaces the earlier action stored under that id.
    commands.insert(id, action);
    return action;
}

// A small button with an image of the category "Startseite" (-1: none) and the key tip of
// its label.
QWidget* CMainRibbon::AddButton(RibbonPanel* panel, int id, int labelId, int image) {
    // An image of -1 means the button has no image; the key tip comes from the same string-table
    // label as the text.
    QAction* action = AddCommand(id, labelId, StripIcon(IconStrip::HomeSmall, image));
    auto* button = new RibbonButton(action, RibbonButton::Size::Small, panel);
    SetKeyTip(button, LoadLabel(labelId).keyTip);
    panel->AddSmall(button);
    return button;
}

void CMainRibbon::BuildMainPanel() {
    auto* panel = new RibbonMainPanel(this);
    panel->AddCommand(AddCommand(base::ID_FILE_NEW, base::IDS_NEW_LABEL, FileIcon(0)));
    panel->AddCommand(AddCommand(base::ID_FILE_OPEN, base::IDS_OPEN_LABEL, FileIcon(1)));
    panel->AddCommand(AddCommand(base::ID_FILE_SAVE_AS, base::IDS_SAVE_AS_LABEL, FileIcon(3)));
    QAction* print = AddCommand(base::ID_FILE_PRINT, base::IDS_PRINT_LABEL, FileIcon(6));
    QAction* preview =
        AddCommand(base::ID_FILE_PRINT_PREVIEW, base::IDS_PRINT_PREVIEW_LABEL, FileIcon(8));
    QAction* setup =
        AddCommand(base::ID_FILE_PRINT_SETUP, base::IDS_PRINT_SETUP_LABEL, FileIcon(11));
    // Print preview and print setup appear in a submenu of the print command under the print
    // heading.
    panel->AddSubMenuCommand(print, QStringLiteral("p"), QStringLiteral("w"),
                             base::LoadString(base::IDS_PRINT_MENU_HEADING), {preview, setup});
    panel->AddSeparator();
    panel->AddCommand(AddCommand(base::ID_FILE_CLOSE, base::IDS_CLOSE_LABEL, FileIcon(9)));
    panel->SetRecentList(base::LoadString(base::IDS_RECENT_DOCUMENTS), 300);
    panel->AddBottomCommand(AddCommand(base::ID_APP_EXIT, base::IDS_EXIT_LABEL, FileIcon(15)));
    bar->SetApplicationButton(AppButtonPixmap(), QStringLiteral("f"),
                              TooltipText(base::LoadString(base::IDS_FILE_CATEGORY), {}), panel);
}

void CMainRibbon::BuildTabRow() {
    const RibbonLabel style = LoadLabel(base::IDS_STYLE_MENU);
    auto* styleAction = new QAction(style.text, this);
    styleAction->setToolTip(TooltipText(base::LoadString(base::IDS_STYLE_MENU_TIP),
                                        base::LoadString(base::IDS_STYLE_MENU_DESCRIPTION)));
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(this);
    // The group is exclusive, so checking one look unchecks the look checked before.
    group->setExclusive(true);
    QMenu* office2007 = nullptr;
    for (const LookDefinition& look : LookDefinitions()) {
        // The submenu is created at the first Office 2007 look that is met, so the order of the
        // definitions decides where it sits among the other looks.
        if (InOffice2007Menu(look) && !office2007) {
            office2007 = menu->addMenu(QStringLiteral("Office 2007"));
        }
        auto* action = new QAction(look.menuText.toString(), group);
        action->setCheckable(true);
        action->setData(look.id);
        (InOffice2007Menu(look) ? office2007 : menu)->addAction(action);
        // Look actions are stored under their look ids, so the frame finds them through Command
        // like any other command.
        commands.insert(look.id, action);
    }
    auto* styleButton = new RibbonButton(styleAction, RibbonButton::Size::TextOnly, bar);
    styleButton->SetDropMenu(menu, RibbonButton::MenuKind::WholeButton, Qt::AlignRight);
    SetKeyTip(styleButton, style.keyTip);
    bar->AddTabRowElement(styleButton);

    // Icon buttons get an empty label and an image from the panel strip; their key tips are given
    // directly rather than loaded from the string table.
    const auto addIconButton = [this](int id, int image, const QString& keyTip) {
        QAction* action = CreateCommandAction(id, {}, StripIcon(IconStrip::Panels, image), this);
        commands.insert(id, action);
        auto* button = new RibbonButton(action, RibbonButton::Size::ImageOnly, bar);
        SetKeyTip(button, keyTip);
        bar->AddTabRowElement(button);
    };
    addIconButton(base::ID_APP_ABOUT, 28, QStringLiteral("a"));
    addIconButton(base::ID_TAG_DESCRIPTION, 33, QStringLiteral("h"));
}

} // namespace morvek::ui
