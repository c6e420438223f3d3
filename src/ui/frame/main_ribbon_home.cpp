// The category "Startseite" of the program's ribbon.
#include "base/command_id.h"
#include "base/string_table.h"
#include "platform/program_settings.h"
#include "ui/frame/history_list_box.h"
#include "ui/frame/main_ribbon.h"
#include "ui/icons/icon_strip.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/my_mfc_ribbon_button.h"
#include "ui/ribbon/ribbon_bar.h"
#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_caption.h"
#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_check_box.h"
#include "ui/ribbon/ribbon_edit_box.h"
#include "ui/ribbon/ribbon_panel.h"
#include "ui/ribbon/ribbon_text.h"
#include "ui/ribbon/zoom_slider.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>

namespace morvek::ui {
namespace {

// Width in pixels shared by both zoom sliders of the View panel.
constexpr int kSliderWidth = 50;
constexpr int kHistoryWidth = 160;
// Height budget for the open history list, divided by the combo box's size-hint height to get how
// many entries show before scrolling.
constexpr int kHistoryListHeight = 240;

// The panel takes its text and key tip from the string table and its picture from cell `image` of
// the panel strip.
RibbonPanel* AddPanel(RibbonCategory* category, int labelId, int image) {
    const RibbonLabel label = LoadLabel(labelId);
    RibbonPanel* panel = category->AddPanel(label.text, StripPixmap(IconStrip::Panels, image));
    panel->SetKeyTip(label.keyTip);
    return panel;
}

// A command's tool tip combines its title and description from the string table.
QString CommandToolTip(int id) {
    const CommandTexts texts = LoadCommandTexts(id);
    return TooltipText(texts.title, texts.description);
}

} // namespace

// Panels appear in this order. In user mode the administration panel is not built, so xmlMenu
// stays nullptr.
void CMainRibbon::BuildHomeCategory(const RibbonOptions& options) {
    const RibbonLabel label = LoadLabel(base::IDS_HOME_CATEGORY);
    RibbonCategory* category = bar->AddCategory(label.text, label.keyTip);
    BuildClipboardPanel(category);
    BuildViewPanel(category, options.zoomHtml);
    BuildNavigationPanel(category, options.navFontSize);
    BuildExtrasPanel(category);
    if (!options.userMode) {
        BuildAdministrationPanel(category, options.shiftAtStart);
    }
}

void CMainRibbon::BuildClipboardPanel(RibbonCategory* category) {
    RibbonPanel* panel = AddPanel(category, base::IDS_CLIPBOARD_PANEL, 27);
    // The paste icon carries both the 32-pixel and the 16-pixel cell, so Qt can pick whichever
    // size the button asks for.
    QIcon pasteIcon = StripIcon(IconStrip::HomeLarge, 0);
    pasteIcon.addPixmap(StripPixmap(IconStrip::HomeSmall, 0));
    QAction* paste = AddCommand(base::ID_EDIT_PASTE, base::IDS_PASTE_LABEL, pasteIcon);
    auto* pasteButton = new RibbonButton(paste, RibbonButton::Size::Large, panel);
    SetKeyTip(pasteButton, LoadLabel(base::IDS_PASTE_LABEL).keyTip);
    panel->AddLarge(pasteButton);
    AddButton(panel, base::ID_EDIT_CUT, base::IDS_CUT_LABEL, 1);
    AddButton(panel, base::ID_EDIT_COPY, base::IDS_COPY_LABEL, 2);
    AddButton(panel, base::ID_EDIT_SELECT_ALL, base::IDS_SELECT_ALL_LABEL, -1);
    // No command handles it.
    Command(base::ID_EDIT_SELECT_ALL)->setEnabled(false);
}

void CMainRibbon::BuildViewPanel(RibbonCategory* category, int zoomHtml) {
    RibbonPanel* panel = AddPanel(category, base::IDS_VIEW_PANEL, 15);
    // The status bar action has no picture and is shown as a check box that starts checked.
    QAction* statusBar = AddCommand(base::ID_VIEW_STATUS_BAR, base::IDS_STATUS_BAR_LABEL, {});
    statusBar->setCheckable(true);
    statusBar->setChecked(true);
    panel->AddSmall(new RibbonCheckBox(statusBar, panel));

    panel->AddSeparator();
    panel->AddSmall(new RibbonCaption(LoadLabel(base::IDS_TEXT_ZOOM_LABEL).text, panel));
    // The text zoom slider spans the kTextZoom range in steps of one and starts at the stored
    // zoomHtml.
    auto* text = new ZoomSlider(
        {platform::settings::kTextZoom.minimum, platform::settings::kTextZoom.maximum, zoomHtml, 1},
        kSliderWidth, panel);
    text->setToolTip(CommandToolTip(base::ID_TEXT_ZOOM));
    text->Slider()->setObjectName(QString::number(base::ID_TEXT_ZOOM));
    // The slider position is passed through unchanged, so textZoomChanged carries a value in the
    // kTextZoom range.
    connect(text->Slider(), &QSlider::valueChanged, this, &CMainRibbon::textZoomChanged);
    panel->AddSmall(text);

    panel->AddSeparator();
    panel->AddSmall(new RibbonCaption(LoadLabel(base::IDS_OPTICAL_ZOOM_LABEL).text, panel));
    // Optical zoom runs from 25 to 175 % in steps of 25 and starts at 100 %; for example, two
    // steps up give 150.
    auto* optical = new ZoomSlider({25, 175, 100, 25}, kSliderWidth, panel);
    // The slider is kept so that SetOpticalZoomEnabled and ResetOpticalZoom can reach it later.
    opticalZoom = optical->Slider();
    opticalZoom->setObjectName(QString::number(base::ID_OPTICAL_ZOOM));
    connect(opticalZoom, &QSlider::valueChanged, this, &CMainRibbon::opticalZoomChanged);
    panel->AddSmall(optical);
    AddButton(panel, base::ID_OPTICAL_ZOOM_DEFAULT, base::IDS_ZOOM_DEFAULT_LABEL, -1);
}

void CMainRibbon::BuildNavigationPanel(RibbonCategory* category, const QString& navFontSize) {
    RibbonPanel* panel = AddPanel(category, base::IDS_NAVIGATION_PANEL, 9);
    auto* fontBox = new RibbonEditBox(
        StripPixmap(IconStrip::HomeSmall, 3), LoadLabel(base::IDS_NAV_FONT_SIZE_LABEL).text, 40,
        {platform::settings::kNavFontSize.minimum, platform::settings::kNavFontSize.maximum},
        panel);
    fontBox->setToolTip(CommandToolTip(base::ID_NAV_FONT_SIZE));
    // The inner line edit is kept so that NavFontSize() can read the typed text.
    navFontEdit = fontBox->Edit();
    navFontEdit->setObjectName(QString::number(base::ID_NAV_FONT_SIZE));
    // setText does not emit editingFinished, so showing the stored size sends no
    // navFontSizeChanged at start-up.
    navFontEdit->setText(navFontSize);
    // Enter, leaving the box and every step of its spin buttons finish the edit.
    connect(navFontEdit, &QLineEdit::editingFinished, this,
            [this] { emit navFontSizeChanged(navFontEdit->text()); });
    panel->AddSmall(fontBox);

    panel->AddSeparator();
    AddButton(panel, base::ID_HISTORY_BACK, base::IDS_GO_BACK_LABEL, 29);
    AddButton(panel, base::ID_HISTORY_FORWARD, base::IDS_GO_FORWARD_LABEL, 30);
    // The history box is a plain combo box that cannot be edited and takes no focus, so choosing
    // an entry leaves keyboard focus where it was.
    auto* historyCombo = new QComboBox(panel);
    historyCombo->setObjectName(QString::number(base::ID_HISTORY_LIST));
    historyCombo->setEditable(false);
    historyCombo->setFixedWidth(kHistoryWidth);
    // For example, a 240-pixel budget and a 24-pixel size hint show 10 entries.
    historyCombo->setMaxVisibleItems(kHistoryListHeight / historyCombo->sizeHint().height());
    historyCombo->setToolTip(CommandToolTip(base::ID_HISTORY_LIST));
    historyCombo->setFocusPolicy(Qt::NoFocus);
    // activated fires only on a user's choice, not when the list is filled or its index is set in
    // code.
    connect(historyCombo, &QComboBox::activated, this, &CMainRibbon::historyEntryChosen);
    // The panel owns the combo box; this ribbon owns the HistoryListBox wrapped around it through
    // historyList.
    historyList = std::make_unique<HistoryListBox>(*historyCombo);
    panel->AddSmall(historyCombo);
}

void CMainRibbon::BuildExtrasPanel(RibbonCategory* category) {
    RibbonPanel* panel = AddPanel(category, base::IDS_EXTRAS_PANEL, 29);
    AddButton(panel, base::ID_CUSTOMIZE, base::IDS_CUSTOMIZE_LABEL, 26);
    AddButton(panel, base::ID_SEARCH, base::IDS_SEARCH_LABEL, 4);
}

void CMainRibbon::BuildAdministrationPanel(RibbonCategory* category, bool shiftAtStart) {
    RibbonPanel* panel = AddPanel(category, base::IDS_ADMINISTRATION_PANEL, 1);
    AddButton(panel, base::ID_ENVIRONMENT, base::IDS_ENVIRONMENT_LABEL, 15);
    AddButton(panel, base::ID_LOG_WINDOW, base::IDS_LOG_WINDOW_LABEL, 12);
    AddButton(panel, base::ID_ICON_GALLERY, base::IDS_ICON_GALLERY_LABEL, 24);

    QAction* xmlDisplay = AddCommand(base::ID_XML_DISPLAY, base::IDS_XML_DISPLAY_LABEL,
                                     StripIcon(IconStrip::HomeSmall, 14));
    // The menu is a child of the ribbon, so it is deleted together with the ribbon.
    xmlMenu = new QMenu(this);
    // Four placeholder entries, ids ID_XML_MENU_PLACEHOLDER + 1 to + 4 labelled "Zeile 1" to
    // "Zeile 4", stand in the menu until the frame fills it.
    for (int line = 1; line <= 4; ++line) {
        xmlMenu->addAction(new CMyMFCRibbonButton(base::ID_XML_MENU_PLACEHOLDER + line,
                                                  QStringLiteral("Zeile %1").arg(line), 11,
                                                  xmlMenu));
    }
    xmlMenu->setToolTipsVisible(true);
    auto* split = new RibbonButton(xmlDisplay, RibbonButton::Size::Small, panel);
    // xmlMenu becomes the split drop menu of the small ID_XML_DISPLAY button, aligned left.
    split->SetDropMenu(xmlMenu, RibbonButton::MenuKind::Split, Qt::AlignLeft);
    panel->AddSmall(split);

    AddButton(panel, base::ID_UPDATE, base::IDS_UPDATE_LABEL, -1);
    // The statistics button is added only when options.shiftAtStart was set.
    if (shiftAtStart) {
        AddButton(panel, base::ID_STATISTICS, base::IDS_STATISTICS_LABEL, 19);
    }
}

} // namespace morvek::ui
