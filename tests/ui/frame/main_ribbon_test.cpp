/*
 * Tests for the main ribbon. Each test builds a visible CMainRibbon from RibbonOptions through
 * ShowRibbon and then reaches its parts in one of three ways: through the RibbonBar child, through
 * Command(id) for actions, or through test::RibbonElement for the slider, edit and list widgets.
 * The structure tests read the current category's panels with PanelLabels and PanelCommands. The
 * behaviour tests drive widgets, actions and key presses, then watch the results with QSignalSpy.
 * Tests that open popups or change the application palette undo this before they end, so later
 * tests start from the same state.
 */
#include "app/history.h"
#include "base/command_id.h"
#include "ribbon_element.h"
#include "ui/frame/main_ribbon.h"
#include "ui/icons/icon_strip.h"
#include "ui/looks/look_table.h"
#include "ui/ribbon/key_tips.h"
#include "ui/ribbon/main_panel.h"
#include "ui/ribbon/my_mfc_ribbon_button.h"
#include "ui/ribbon/ribbon_bar.h"
#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_check_box.h"
#include "ui/ribbon/ribbon_edit_box.h"
#include "ui/ribbon/ribbon_panel.h"
#include "ui/ribbon/zoom_slider.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace morvek::ui {
namespace {

// Builds a parentless ribbon and shows it at 1600 pixels wide. Showing it matters because the
// mouse clicks, key tips and grab() in the tests act on a drawn widget. The collapsed-panel test
// shrinks it to 300 pixels to get the opposite layout.
std::unique_ptr<CMainRibbon> ShowRibbon(const RibbonOptions& options = {}) {
    auto ribbon = std::make_unique<CMainRibbon>(options, nullptr);
    ribbon->resize(1600, ribbon->sizeHint().height());
    ribbon->show();
    return ribbon;
}

// findChild searches recursively and returns the first RibbonBar it finds. Callers dereference the
// result directly, so every ribbon is expected to have one.
RibbonBar* Bar(const CMainRibbon& ribbon) {
    return ribbon.findChild<RibbonBar*>();
}

// Labels of the panels in the selected category, in panel order.
QStringList PanelLabels(const CMainRibbon& ribbon) {
    QStringList labels;
    for (const RibbonPanel* panel : Bar(ribbon)->CurrentCategory()->Panels()) {
        labels.append(panel->Label());
    }
    return labels;
}

// The command ids of a panel's buttons, in order; other elements count as 0.
QList<int> PanelCommands(const CMainRibbon& ribbon, const QString& label) {
    QList<int> ids;
    for (const RibbonPanel* panel : Bar(ribbon)->CurrentCategory()->Panels()) {
        if (panel->Label() != label) {
            continue;
        }
        for (QWidget* element : panel->Elements()) {
            const auto* button = qobject_cast<RibbonButton*>(element);
            ids.append(button != nullptr ? button->defaultAction()->data().toInt() : 0);
        }
    }
    return ids;
}

// Linear search over every RibbonButton below the ribbon. It returns the first one whose default
// action is the given action, or nullptr when none is found.
RibbonButton* ButtonOf(const CMainRibbon& ribbon, const QAction* action) {
    for (RibbonButton* button : ribbon.findChildren<RibbonButton*>()) {
        if (button->defaultAction() == action) {
            return button;
        }
    }
    return nullptr;
}

// One row of the parameterised structure test. The name becomes the suffix of the generated test
// name, so it must stay a valid test-name identifier. The panels list and the administration ids
// are compared with the ribbon's contents in order.
struct StructureCase {
    const char* name;
    bool userMode;
    bool shiftAtStart;
    QStringList panels;
    QList<int> administration;
};

class RibbonStructureTest : public testing::TestWithParam<StructureCase> {};

TEST_P(RibbonStructureTest, PanelsAndAdministrationFollowTheOptions) {
    const StructureCase& c = GetParam();
    // The braces pass userMode first and shiftAtStart second, so the options take them in that
    // order.
    const auto ribbon = ShowRibbon({c.userMode, c.shiftAtStart});
    EXPECT_EQ(PanelLabels(*ribbon), c.panels);
    EXPECT_EQ(PanelCommands(*ribbon, QStringLiteral("Administration")), c.administration);
    // Ties command registration to panel placement: an admin command is registered only when its
    // button is in the Administration panel. For example, in "Default" ID_STATISTICS is missing
    // from the list, so Command(ID_STATISTICS) must be nullptr, while in "Shift" it must exist.
    for (int id : {base::ID_ENVIRONMENT, base::ID_LOG_WINDOW, base::ID_ICON_GALLERY,
                   base::ID_XML_DISPLAY, base::ID_UPDATE, base::ID_STATISTICS}) {
        EXPECT_EQ(ribbon->Command(id) != nullptr, c.administration.contains(id)) << id;
    }
    // The XML menu exists only outside user mode.
    EXPECT_EQ(ribbon->XmlMenu() != nullptr, !c.userMode);
}

const QStringList kUserPanels{QStringLiteral("Zwischenablage"), QStringLiteral("Ansicht"),
                              QStringLiteral("Navigation"), QStringLiteral("Extras")};
// Administration is appended as the last panel.
const QStringList kAllPanels = kUserPanels + QStringList{QStringLiteral("Administration")};

// The four rows cover every combination of the two flags. Shift adds ID_STATISTICS only outside
// user mode, and user mode drops the whole Administration panel whatever shift says.
INSTANTIATE_TEST_SUITE_P(
    Options, RibbonStructureTest,
    testing::Values(StructureCase{"Default",
                                  false,
                                  false,
                                  kAllPanels,
                                  {base::ID_ENVIRONMENT, base::ID_LOG_WINDOW, base::ID_ICON_GALLERY,
                                   base::ID_XML_DISPLAY, base::ID_UPDATE}},
                    StructureCase{"Shift",
                                  false,
                                  true,
                                  kAllPanels,
                                  {base::ID_ENVIRONMENT, base::ID_LOG_WINDOW, base::ID_ICON_GALLERY,
                                   base::ID_XML_DISPLAY, base::ID_UPDATE, base::ID_STATISTICS}},
                    StructureCase{"UserMode", true, false, kUserPanels, {}},
                    StructureCase{"UserModeWithShift", true, true, kUserPanels, {}}),
    [](const testing::TestParamInfo<StructureCase>& param) { return param.param.name; });

// Checks that the panels, the main panel and the registered commands all keep their tables' order.
TEST(MainRibbonTest, CarriesTheCommandsOfItsTablesInOrder) {
    const auto ribbon = ShowRibbon();
    EXPECT_EQ(PanelCommands(*ribbon, QStringLiteral("Zwischenablage")),
              (QList<int>{base::ID_EDIT_PASTE, base::ID_EDIT_CUT, base::ID_EDIT_COPY,
                          base::ID_EDIT_SELECT_ALL}));
    EXPECT_EQ(PanelCommands(*ribbon, QStringLiteral("Navigation")),
              (QList<int>{0, base::ID_HISTORY_BACK, base::ID_HISTORY_FORWARD, 0}));
    EXPECT_EQ(PanelCommands(*ribbon, QStringLiteral("Extras")),
              (QList<int>{base::ID_CUSTOMIZE, base::ID_SEARCH}));
    QList<int> mainPanel;
    // Main-panel entries carry their command id in the action's data, like the panel buttons do.
    for (const QAction* action : Bar(*ribbon)->MainPanel()->Commands()) {
        mainPanel.append(action->data().toInt());
    }
    EXPECT_EQ(mainPanel, (QList<int>{base::ID_FILE_NEW, base::ID_FILE_OPEN, base::ID_FILE_SAVE_AS,
                                     base::ID_FILE_PRINT, base::ID_FILE_CLOSE, base::ID_APP_EXIT}));
    EXPECT_EQ(Bar(*ribbon)->MainPanel()->RecentListHeading(),
              QStringLiteral("Zuletzt verwendete Dokumente"));
    // These commands have no button in the panels checked above, yet Command still returns them,
    // each with its own id as data.
    for (int id : {base::ID_FILE_PRINT_PREVIEW, base::ID_FILE_PRINT_SETUP, base::ID_VIEW_STATUS_BAR,
                   base::ID_OPTICAL_ZOOM_DEFAULT, base::ID_APP_ABOUT, base::ID_TAG_DESCRIPTION,
                   base::ID_LOOK_WINDOWS_2000, base::ID_LOOK_OFFICE_2007_AQUA}) {
        ASSERT_NE(ribbon->Command(id), nullptr) << id;
        EXPECT_EQ(ribbon->Command(id)->data().toInt(), id);
    }
    for (const int id : std::initializer_list<int>{0, base::ID_NAV_FONT_SIZE, base::ID_TEXT_ZOOM,
                                                   base::ID_OPTICAL_ZOOM, base::ID_HISTORY_LIST,
                                                   base::ID_FILE_SAVE, base::ID_FILE_PRINT_DIRECT,
                                                   base::ID_XML_MENU_PLACEHOLDER + 1}) {
        EXPECT_EQ(ribbon->Command(id), nullptr) << id;
    }
    EXPECT_EQ(Bar(*ribbon)->QuickAccessElements().size(), 2);
    // Select-all starts disabled.
    EXPECT_FALSE(ribbon->Command(base::ID_EDIT_SELECT_ALL)->isEnabled());
}

TEST(MainRibbonTest, TooltipsShowTitleAndDescription) {
    const auto ribbon = ShowRibbon();
    // The status tip is the description alone. The tool tip puts the title in bold, then a line
    // break, then the description, and the button shows the same text as its action.
    QAction* paste = ribbon->Command(base::ID_EDIT_PASTE);
    EXPECT_EQ(paste->statusTip(), QStringLiteral("Fügt den Inhalt der Zwischenablage ein."));
    EXPECT_EQ(paste->toolTip(),
              QStringLiteral("<b>Einfügen</b><br/>Fügt den Inhalt der Zwischenablage ein."));
    EXPECT_EQ(ButtonOf(*ribbon, paste)->toolTip(), paste->toolTip());
    // A command without an entry of its own is titled by its label.
    EXPECT_EQ(ribbon->Command(base::ID_HISTORY_BACK)->toolTip(),
              QStringLiteral("<b>Eine Seite zurück</b>"));
    // The update description holds a line break of its own, so a tool tip can hold more than one
    // <br/>. The bold title still comes first.
    EXPECT_TRUE(ribbon->Command(base::ID_UPDATE)
                    ->toolTip()
                    .contains(QStringLiteral("gesucht. <br/>ACHTUNG: Ein Softwareupdate")));
    EXPECT_TRUE(ribbon->Command(base::ID_UPDATE)
                    ->toolTip()
                    .startsWith(QStringLiteral("<b>Softwareupdate</b>")));
}

// Disabling an action greys the widget built for it: a button, the status-bar check box, and for
// the optical slider also the step buttons of its ZoomSlider parent.
TEST(MainRibbonTest, EnablingAnActionGreysItsElement) {
    const auto ribbon = ShowRibbon();
    ribbon->Command(base::ID_SEARCH)->setEnabled(false);
    EXPECT_FALSE(ButtonOf(*ribbon, ribbon->Command(base::ID_SEARCH))->isEnabled());
    ribbon->Command(base::ID_VIEW_STATUS_BAR)->setEnabled(false);
    // findChild returns the first check box; the status-bar box is the one this test means.
    EXPECT_FALSE(ribbon->findChild<RibbonCheckBox*>()->isEnabled());
    test::RibbonElement<QSlider>(*ribbon, base::ID_OPTICAL_ZOOM)->setEnabled(false);
    const auto* optical = qobject_cast<ZoomSlider*>(
        test::RibbonElement<QSlider>(*ribbon, base::ID_OPTICAL_ZOOM)->parentWidget());
    for (const QAbstractButton* step : optical->findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(step->isEnabled());
    }
}

// The check box and the action are bound in both directions. A click triggers the action once and
// unchecks both, and setting the action checked again checks the box.
TEST(MainRibbonTest, StatusBarCheckBoxRunsItsCommand) {
    const auto ribbon = ShowRibbon();
    QAction* statusBar = ribbon->Command(base::ID_VIEW_STATUS_BAR);
    QSignalSpy triggered(statusBar, &QAction::triggered);
    auto* box = ribbon->findChild<RibbonCheckBox*>();
    ASSERT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(statusBar->isChecked());
    EXPECT_FALSE(box->isChecked());
    statusBar->setChecked(true);
    EXPECT_TRUE(box->isChecked());
}

TEST(MainRibbonTest, SlidersHaveTheirRangesAndStartPositions) {
    RibbonOptions options;
    // zoomHtml sets the start position of the text slider, whose range is 0 to 4.
    options.zoomHtml = 3;
    const auto ribbon = ShowRibbon(options);
    const QSlider* text = test::RibbonElement<QSlider>(*ribbon, base::ID_TEXT_ZOOM);
    EXPECT_EQ(text->minimum(), 0);
    EXPECT_EQ(text->maximum(), 4);
    EXPECT_EQ(text->value(), 3);
    QSlider* optical = test::RibbonElement<QSlider>(*ribbon, base::ID_OPTICAL_ZOOM);
    EXPECT_EQ(optical->minimum(), 25);
    EXPECT_EQ(optical->maximum(), 175);
    EXPECT_EQ(optical->value(), 100);
    QSignalSpy moved(optical, &QSlider::valueChanged);
    // The optical slider's parent holds exactly two step buttons. Clicking each once moves the
    // value twice (valueChanged fires twice) and brings it back to 100, so the two steps move by
    // the same amount in opposite directions.
    auto steps = optical->parentWidget()->findChildren<QAbstractButton*>();
    ASSERT_EQ(steps.size(), 2);
    for (QAbstractButton* step : steps) {
        step->click();
    }
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(optical->value(), 100);
}

TEST(MainRibbonTest, FontEditTakesAnyNumberTypedAndConfirmedWithEnter) {
    RibbonOptions options;
    // navFontSize is shown exactly as given.
    options.navFontSize = QStringLiteral("17");
    const auto ribbon = ShowRibbon(options);
    QLineEdit* edit = test::RibbonElement<QLineEdit>(*ribbon, base::ID_NAV_FONT_SIZE);
    EXPECT_EQ(edit->text(), QStringLiteral("17"));
    QSignalSpy confirmed(edit, &QLineEdit::returnPressed);
    edit->clear();
    // Typing accepts 30 even though stepping clamps it to 18 (next test), so the edit itself does
    // not limit the value. Enter fires returnPressed once.
    QTest::keyClicks(edit, QStringLiteral("30"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("30"));
}

TEST(MainRibbonTest, FontSpinStepsInsideItsRangeAndReportsTheChange) {
    const auto ribbon = ShowRibbon();
    auto* box = ribbon->findChild<RibbonEditBox*>();
    QLineEdit* edit = test::RibbonElement<QLineEdit>(*ribbon, base::ID_NAV_FONT_SIZE);
    QSignalSpy finished(edit, &QLineEdit::editingFinished);
    // Trace: from the default, one step up gives 15. From "30", which is above the range, a step
    // up gives 18. From non-numeric "abc", a step down gives 11. Each StepBy emits
    // editingFinished, which makes three in all.
    box->StepBy(1);
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
    edit->setText(QStringLiteral("30"));
    box->StepBy(1);
    EXPECT_EQ(edit->text(), QStringLiteral("18"));
    edit->setText(QStringLiteral("abc"));
    box->StepBy(-1);
    EXPECT_EQ(edit->text(), QStringLiteral("11"));
    EXPECT_EQ(finished.count(), 3);
}

// The frame follows the ribbon's values through its signals, never through its widgets.
TEST(MainRibbonTest, ReportsItsSlidersEditAndListAsSignals) {
    const auto ribbon = ShowRibbon();
    QSignalSpy textZoom(ribbon.get(), &CMainRibbon::textZoomChanged);
    QSignalSpy opticalZoom(ribbon.get(), &CMainRibbon::opticalZoomChanged);
    QSignalSpy fontSize(ribbon.get(), &CMainRibbon::navFontSizeChanged);
    QSignalSpy historyChoice(ribbon.get(), &CMainRibbon::historyEntryChosen);

    // Setting the text slider to 3 emits textZoomChanged once, with 3 as its argument.
    test::RibbonElement<QSlider>(*ribbon, base::ID_TEXT_ZOOM)->setValue(3);
    EXPECT_EQ(textZoom.size(), 1);
    EXPECT_EQ(textZoom.value(0).value(0).toInt(), 3);

    QSlider* optical = test::RibbonElement<QSlider>(*ribbon, base::ID_OPTICAL_ZOOM);
    optical->setValue(150);
    // ResetOpticalZoom moves the slider back to 100 without emitting opticalZoomChanged, so the
    // spy records only the move to 150.
    ribbon->ResetOpticalZoom();
    EXPECT_EQ(optical->value(), 100);
    ASSERT_EQ(opticalZoom.size(), 1) << "the reset is not reported";
    EXPECT_EQ(opticalZoom.value(0).value(0).toInt(), 150);
    // SetOpticalZoomEnabled(false) reaches the slider widget itself.
    ribbon->SetOpticalZoomEnabled(false);
    EXPECT_FALSE(optical->isEnabled());

    QLineEdit* edit = test::RibbonElement<QLineEdit>(*ribbon, base::ID_NAV_FONT_SIZE);
    // Trace: Enter on "16" reports "16", and the step up from 16 reports "17". NavFontSize then
    // returns the last value reported.
    edit->setText(QStringLiteral("16"));
    QTest::keyClick(edit, Qt::Key_Return);
    ribbon->findChild<RibbonEditBox*>()->StepBy(1);
    EXPECT_EQ(fontSize.size(), 2);
    EXPECT_EQ(fontSize.value(0).value(0).toString(), QStringLiteral("16"));
    EXPECT_EQ(fontSize.value(1).value(0).toString(), QStringLiteral("17"));
    EXPECT_EQ(ribbon->NavFontSize(), QStringLiteral("17"));

    auto* list = test::RibbonElement<QComboBox>(*ribbon, base::ID_HISTORY_LIST);
    // Items added through HistoryList() show up in the combo box.
    ribbon->HistoryList().AddItem(QStringLiteral("Seite.xml"), nullptr);
    EXPECT_EQ(list->count(), 1);
    // Emitting activated directly, without a click, is enough to raise historyEntryChosen once.
    emit list->activated(0);
    EXPECT_EQ(historyChoice.size(), 1);
}

TEST(MainRibbonTest, LookMenuIsAnExclusiveRadioGroup) {
    const auto ribbon = ShowRibbon();
    // The menu shows every look of the look table, in its order; the table holds the texts.
    for (const LookInfo& info : LookTable()) {
        QAction* look = ribbon->Command(info.id);
        ASSERT_NE(look, nullptr) << info.id;
        EXPECT_EQ(look->text(), info.menuText);
        EXPECT_TRUE(look->isCheckable());
    }
    // The table has exactly as many entries as the inclusive id range; with FIRST 10 and LAST 15
    // that would be 6.
    EXPECT_EQ(LookTable().size(), base::ID_LOOK_LAST - base::ID_LOOK_FIRST + 1);
    // The Office 2007 looks sit in a submenu. The blue look's first associated object is that
    // submenu, and it holds four looks.
    const auto* submenu = qobject_cast<QMenu*>(
        ribbon->Command(base::ID_LOOK_OFFICE_2007_BLUE)->associatedObjects().value(0));
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->title(), QStringLiteral("Office 2007"));
    EXPECT_EQ(submenu->actions().size(), 4);

    // Checking blue and then triggering XP leaves only XP checked, because the looks form one
    // exclusive group.
    ribbon->Command(base::ID_LOOK_OFFICE_2007_BLUE)->setChecked(true);
    QSignalSpy chosen(ribbon->Command(base::ID_LOOK_WINDOWS_XP), &QAction::triggered);
    ribbon->Command(base::ID_LOOK_WINDOWS_XP)->trigger();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(ribbon->Command(base::ID_LOOK_WINDOWS_XP)->isChecked());
    EXPECT_FALSE(ribbon->Command(base::ID_LOOK_OFFICE_2007_BLUE)->isChecked());
}

TEST(MainRibbonTest, XmlButtonRunsItsCommandAndItsArrowOpensTheMenu) {
    const auto ribbon = ShowRibbon();
    QMenu* menu = ribbon->XmlMenu();
    // The XML menu has four entries. The first is labelled "Zeile 1" and the last carries
    // ID_XML_MENU_PLACEHOLDER + 4.
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Zeile 1"));
    EXPECT_EQ(menu->actions().last()->data().toInt(), base::ID_XML_MENU_PLACEHOLDER + 4);

    QSignalSpy ran(ribbon->Command(base::ID_XML_DISPLAY), &QAction::triggered);
    RibbonButton* split = ButtonOf(*ribbon, ribbon->Command(base::ID_XML_DISPLAY));
    // A click 5 pixels from the left edge lands on the command part of the split button: it runs
    // the command and leaves the menu closed.
    QTest::mouseClick(split, Qt::LeftButton, {}, QPoint(5, split->height() / 2));
    EXPECT_EQ(ran.count(), 1);
    EXPECT_FALSE(menu->isVisible());
    // A click 3 pixels from the right edge lands on the arrow: it opens the menu and does not run
    // the command again.
    QTest::mouseClick(split, Qt::LeftButton, {}, QPoint(split->width() - 3, split->height() / 2));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(ran.count(), 1);
    // Closes the popup so it does not stay open into later tests.
    menu->hide();
}

TEST(MainRibbonTest, MenuItemShowsItsProgramIconElseItsImage) {
    // A menu item built with image index 11 shows image 11 of the small home icon strip.
    CMyMFCRibbonButton item(base::ID_XML_FILE_FIRST, QStringLiteral("Seite.xml"), 11, nullptr);
    const QImage indexed = StripPixmap(IconStrip::HomeSmall, 11).toImage();
    EXPECT_EQ(item.icon().pixmap(16, 16).toImage(), indexed);
    QPixmap own(16, 16);
    own.fill(Qt::red);
    // A program icon replaces the indexed image, and an empty icon brings the indexed image back.
    item.SetProgramIcon(QIcon(own));
    EXPECT_EQ(item.icon().pixmap(16, 16).toImage(), own.toImage());
    item.SetProgramIcon({});
    EXPECT_EQ(item.icon().pixmap(16, 16).toImage(), indexed);
}

// The look changes the application palette at run time; the ribbon draws with it at once.
TEST(MainRibbonTest, FollowsTheApplicationPalette) {
    const auto ribbon = ShowRibbon();
    const QPalette original = QApplication::palette();
    const auto backgroundAt = [&ribbon](const QColor& window) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, window);
        // Both Window and Light are set, so the sampled pixel is tinted whichever of the two roles
        // the ribbon paints there.
        palette.setColor(QPalette::Light, window);
        QApplication::setPalette(palette);
        // The application hands a new palette to its widgets through the event loop.
        EXPECT_TRUE(QTest::qWaitFor(
            [&ribbon, &window] { return ribbon->palette().color(QPalette::Window) == window; }));
        // Samples the middle of the ribbon, 30 pixels down. The test then compares colour channels
        // rather than exact colours, so shading on top of the base colour still passes.
        return ribbon->grab().toImage().pixelColor(ribbon->width() / 2, 30);
    };
    const QColor reddish = backgroundAt(QColor(200, 40, 40));
    const QColor bluish = backgroundAt(QColor(40, 40, 200));
    QApplication::setPalette(original);
    EXPECT_GT(reddish.red(), reddish.blue());
    EXPECT_GT(bluish.blue(), bluish.red());
}

// Keys of the key tips currently shown, in the order the controller holds them.
QStringList ShownKeys(const CMainRibbon& ribbon) {
    QStringList keys;
    for (const auto& [key, element] : Bar(ribbon)->KeyTipController()->Shown()) {
        keys.append(key);
    }
    return keys;
}

TEST(MainRibbonTest, KeyTipsLeadFromTheTabToTheCommand) {
    const auto ribbon = ShowRibbon();
    KeyTips* tips = Bar(*ribbon)->KeyTipController();
    // Alt shows the top level. "f" opens the main panel and "a" runs About, as later tests show,
    // and "S" enters the category.
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    ASSERT_EQ(tips->CurrentLevel(), KeyTips::Level::Top);
    EXPECT_EQ(ShownKeys(*ribbon),
              (QStringList{QStringLiteral("f"), QStringLiteral("S"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("h")}));
    QTest::keyClick(ribbon.get(), Qt::Key_S);
    // At category level the tips are v, x, c and a; "c" runs copy.
    ASSERT_EQ(tips->CurrentLevel(), KeyTips::Level::Category);
    EXPECT_EQ(ShownKeys(*ribbon), (QStringList{QStringLiteral("v"), QStringLiteral("x"),
                                               QStringLiteral("c"), QStringLiteral("a")}));
    QSignalSpy copied(ribbon->Command(base::ID_EDIT_COPY), &QAction::triggered);
    QTest::keyClick(ribbon.get(), Qt::Key_C);
    // Running a command ends key-tip mode completely and removes every tip.
    EXPECT_EQ(copied.count(), 1);
    EXPECT_EQ(tips->CurrentLevel(), KeyTips::Level::Off);
    EXPECT_TRUE(ShownKeys(*ribbon).isEmpty());
}

TEST(MainRibbonTest, KeyTipsRunTabRowCommandsAndEscapeLeavesStepByStep) {
    const auto ribbon = ShowRibbon();
    KeyTips* tips = Bar(*ribbon)->KeyTipController();
    QSignalSpy about(ribbon->Command(base::ID_APP_ABOUT), &QAction::triggered);
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    // A top-level command key runs its command straight from the tab row.
    QTest::keyClick(ribbon.get(), Qt::Key_A);
    EXPECT_EQ(about.count(), 1);

    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    QTest::keyClick(ribbon.get(), Qt::Key_S);
    // Escape steps back one level at a time: from Category to Top, then from Top to Off.
    QTest::keyClick(ribbon.get(), Qt::Key_Escape);
    EXPECT_EQ(tips->CurrentLevel(), KeyTips::Level::Top);
    QTest::keyClick(ribbon.get(), Qt::Key_Escape);
    EXPECT_EQ(tips->CurrentLevel(), KeyTips::Level::Off);
    // A second Alt press turns key tips off without running anything, so About stays at one run.
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    EXPECT_EQ(tips->CurrentLevel(), KeyTips::Level::Off);
    EXPECT_EQ(about.count(), 1);
}

TEST(MainRibbonTest, CollapsedPanelIsReachedByThePanelKeyTip) {
    const auto ribbon = ShowRibbon();
    // At 300 pixels wide the first panel, Zwischenablage, collapses.
    ribbon->resize(300, ribbon->height());
    const RibbonPanel* clipboard = Bar(*ribbon)->CurrentCategory()->Panels().first();
    ASSERT_TRUE(clipboard->IsCollapsed());
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    QTest::keyClick(ribbon.get(), Qt::Key_S);
    // With the panel collapsed, its single tip "d" stands for the whole panel.
    EXPECT_EQ(ShownKeys(*ribbon), QStringList{QStringLiteral("d")});
    QTest::keyClick(ribbon.get(), Qt::Key_D);
    // Pressing "d" opens the panel's contents in a separate popup window, where paste is visible.
    const QWidget* paste = ButtonOf(*ribbon, ribbon->Command(base::ID_EDIT_PASTE));
    EXPECT_TRUE(paste->isVisible());
    EXPECT_NE(paste->window(), ribbon.get());
    // Hides the popup so it does not stay open into later tests.
    paste->window()->hide();
}

TEST(MainRibbonTest, ApplicationButtonOpensTheMainPanelWhoseMnemonicsRunCommands) {
    const auto ribbon = ShowRibbon();
    RibbonMainPanel* panel = Bar(*ribbon)->MainPanel();
    QTest::keyClick(ribbon.get(), Qt::Key_Alt);
    QTest::keyClick(ribbon.get(), Qt::Key_F);
    ASSERT_TRUE(panel->isVisible());
    QSignalSpy opened(ribbon->Command(base::ID_FILE_OPEN), &QAction::triggered);
    // "n" runs the first command whose mnemonic is that letter and closes the panel.
    QTest::keyClick(panel, Qt::Key_N);
    EXPECT_FALSE(panel->isVisible());
    // "&Neu" comes first, so "n" runs it; "Öff&nen..." is not reached by the same letter.
    EXPECT_EQ(opened.count(), 0);
    // The panel closed after "n", so it is opened again before "p" can reach print.
    Bar(*ribbon)->OpenMainPanel();
    QSignalSpy printed(ribbon->Command(base::ID_FILE_PRINT), &QAction::triggered);
    QTest::keyClick(panel, Qt::Key_P);
    EXPECT_EQ(printed.count(), 1);
}

} // namespace
} // namespace morvek::ui
