// The category "Startseite" of the program's ribbon.
#include "base/string_table.h"
#include "ui/icons/icon_strip.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/main_ribbon.h"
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

constexpr int kSliderWidth = 50;
constexpr int kHistoryWidth = 160;
constexpr int kHistoryListHeight = 240;

// Loads a panel's label and key tip from one string id and takes its picture from the panel strip
// at the given index.
RibbonPanel* AddPanel(RibbonCategory* category, int labelId, int image) {
    const RibbonLabel label = LoadLabel(labelId);
    RibbonPanel* panel = category->AddPanel(label.text, StripPixmap(IconStrip::Panels, image));
    panel->SetKeyTip(label.keyTip);
    return panel;
}

// Builds a tooltip from the title and description stored for a command id.
QString CommandToolTip(int id) {
    const CommandTexts texts = LoadCommandTexts(id);
    return TooltipText(texts.title, texts.description);
}

} // namespace

// Panels appear in the order of these calls; the administration panel is built only outside user
// mode.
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
    // The paste icon carries the large strip image plus the small one, so a request for either
    // size finds a matching pixmap.
    QIcon pasteIcon = StripIcon(IconStrip::HomeLarge, 0);
    pasteIcon.addPixmap(StripPixmap(IconStrip::HomeSmall, 0));
    QAction* paste = AddCommand(57637, base::IDS_PASTE_LABEL, pasteIcon);
    // The paste button is the panel's one large button, so it is built directly and gets its key
    // tip from the same label.
    auto* pasteButton = new RibbonButton(paste, RibbonButton::Size::Large, panel);
    SetKeyTip(pasteButton, LoadLabel(base::IDS_PASTE_LABEL).keyTip);
    panel->AddLarge(pasteButton);
    AddButton(panel, 57635, base::IDS_CUT_LABEL, 1);
    AddButton(panel, 57634, base::IDS_COPY_LABEL, 2);
    AddButton(panel, 57642, base::IDS_SELECT_ALL_LABEL, -1);
    // No command handles it.
    Command(57642)->setEnabled(false);
}

void CMainRibbon::BuildViewPanel(RibbonCategory* category, int zoomHtml) {
    RibbonPanel* panel = AddPanel(category, base::IDS_VIEW_PANEL, 15);
    // The status-bar command has no icon and starts checked; its check box shows and toggles the
    // action's checked state.
    QAction* statusBar = AddCommand(59393, base::IDS_STATUS_BAR_LABEL, {});
    statusBar->setCheckable(true);
    statusBar->setChecked(true);
    panel->AddSmall(new RibbonCheckBox(statusBar, panel));

    panel->AddSeparator();
    panel->AddSmall(new RibbonCaption(LoadLabel(base::IDS_TEXT_ZOOM_LABEL).text, panel));
    auto* text = new ZoomSlider({0, 4, zoomHtml, 1}, kSliderWidth, panel);
    text->setToolTip(CommandToolTip(3004));
    // Only the inner slider is kept, for TextZoomSlider; the ZoomSlider wrapper stays with the
    // panel.
    textZoom = text->Slider();
    panel->AddSmall(text);

    panel->AddSeparator();
    panel->AddSmall(new RibbonCaption(LoadLabel(base::IDS_OPTICAL_ZOOM_LABEL).text, panel));
    auto* optical = new ZoomSlider({25, 175, 100, 25}, kSliderWidth, panel);
    opticalZoom = optical->Slider();
    panel->AddSmall(optical);
    AddButton(panel, 3007, base::IDS_ZOOM_DEFAULT_LABEL, -1);
}

void CMainRibbon::BuildNavigationPanel(RibbonCategory* category, const QString& navFontSize) {
    RibbonPanel* panel = AddPanel(category, base::IDS_NAVIGATION_PANEL, 9);
    auto* fontBox =
        new RibbonEditBox(StripPixmap(IconStrip::HomeSmall, 3),
                          LoadLabel(base::IDS_NAV_FONT_SIZE_LABEL).text, 40, {11, 18}, panel);
    fontBox->setToolTip(CommandToolTip(3000));
    navFontEdit = fontBox->Edit();
    // The edit box starts with the font size passed in from the options.
    navFontEdit->setText(navFontSize);
    panel->AddSmall(fontBox);

    panel->AddSeparator();
    AddButton(panel, 3151, base::IDS_GO_BACK_LABEL, 29);
    AddButton(panel, 3152, base::IDS_GO_FORWARD_LABEL, 30);
    historyCombo = new QComboBox(panel);
    historyCombo->setEditable(false);
    historyCombo->setFixedWidth(kHistoryWidth);
    // Fits as many rows as the list height allows, in integer division: a row hint of 24 pixels
    // gives 240 / 24 = 10 visible items.
    historyCombo->setMaxVisibleItems(kHistoryListHeight / historyCombo->sizeHint().height());
    historyCombo->setToolTip(CommandToolTip(3153));
    // Like the ribbon's buttons, the combo box takes no focus when clicked.
    historyCombo->setFocusPolicy(Qt::NoFocus);
    panel->AddSmall(historyCombo);
}

void CMainRibbon::BuildExtrasPanel(RibbonCategory* category) {
    RibbonPanel* panel = AddPanel(category, base::IDS_EXTRAS_PANEL, 29);
    AddButton(panel, 3002, base::IDS_CUSTOMIZE_LABEL, 26);
    AddButton(panel, 3154, base::IDS_SEARCH_LABEL, 4);
}

void CMainRibbon::BuildAdministrationPanel(RibbonCategory* category, bool shiftAtStart) {
    RibbonPanel* panel = AddPanel(category, base::IDS_ADMINISTRATION_PANEL, 1);
    AddButton(panel, 3003, base::IDS_ENVIRONMENT_LABEL, 15);
    AddButton(panel, 3005, base::IDS_LOG_WINDOW_LABEL, 12);
    AddButton(panel, 3008, base::IDS_ICON_GALLERY_LABEL, 24);

    QAction* xmlDisplay =
        AddCommand(3101, base::IDS_XML_DISPLAY_LABEL, StripIcon(IconStrip::HomeSmall, 14));
    // The menu is parented to the ribbon, which keeps it alive for XmlMenu.
    xmlMenu = new QMenu(this);
    // Adds four items with ids 32771 to 32774, labelled "Zeile 1" to "Zeile 4", all showing image
    // 11 of the small strip.
    for (int line = 1; line <= 4; ++line) {
        xmlMenu->addAction(new CMyMFCRibbonButton(
            32770 + line, QStringLiteral("Zeile %1").arg(line), 11, xmlMenu));
    }
    xmlMenu->setToolTipsVisible(true);
    // The split button's main part runs the XML display command, and its arrow part opens the menu
    // left-aligned under it.
    auto* split = new RibbonButton(xmlDisplay, RibbonButton::Size::Small, panel);
    split->SetDropMenu(xmlMenu, RibbonButton::MenuKind::Split, Qt::AlignLeft);
    panel->AddSmall(split);

    AddButton(panel, 3155, base::IDS_UPDATE_LABEL, -1);
    // The statistics button is added only when shiftAtStart is set.
    if (shiftAtStart) {
        AddButton(panel, 3156, base::IDS_STATISTICS_LABEL, 19);
    }
}

} // namespace morvek::ui
