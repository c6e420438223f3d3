/*
 * Checks the ribbon's text helpers and widgets. SplitLabel splits a label at its line break into
 * text and key tip, and the ribbon's string-table entries must load exactly. LoadCommandTexts and
 * TooltipText build escaped, wrapped HTML tooltips. A category lays out its panels and collapses
 * them when short of room, and a ribbon bar gives its categories key tips.
 */
#include "base/string_table.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/ribbon_bar.h"
#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_panel.h"
#include "ui/ribbon/ribbon_text.h"

#include <QAction>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

namespace morvek::ui {
namespace {

struct LabelCase {
    const char* name;
    QString label;
    QString text;
    QString keyTip;
};

class SplitLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(SplitLabelTest, SeparatesTextAndKeyTip) {
    const LabelCase& c = GetParam();
    const RibbonLabel label = SplitLabel(c.label);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.keyTip, c.keyTip);
}

// The part before "\n" is the text and the part after it is the key tip: "\nf" gives empty text
// with the key tip "f", and no line break gives no key tip.
INSTANTIATE_TEST_SUITE_P(
    Labels, SplitLabelTest,
    testing::Values(LabelCase{"WithKeyTip", QStringLiteral("Zwischenablage\nd"),
                              QStringLiteral("Zwischenablage"), QStringLiteral("d")},
                    LabelCase{"Plain", QStringLiteral("Startseite"), QStringLiteral("Startseite"),
                              QString()},
                    LabelCase{"OnlyKeyTip", QStringLiteral("\nf"), QString(), QStringLiteral("f")},
                    LabelCase{"Empty", QString(), QString(), QString()}),
    [](const testing::TestParamInfo<LabelCase>& param) { return param.param.name; });

struct StringCase {
    int id;
    const char16_t* text;
};

class RibbonStringTest : public testing::TestWithParam<StringCase> {};

// The entries whose characters are easy to get wrong: mnemonics, key tips, the double blank,
// the carriage return and the quotes.
TEST_P(RibbonStringTest, HoldsTheTextExactly) {
    // Adjacent literals are joined, so the double blank, the "\r" and the escaped quotes must all
    // come back unchanged from the string table.
    EXPECT_EQ(base::LoadString(GetParam().id), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RibbonStringTest,
    testing::Values(StringCase{base::IDS_OPEN_LABEL, u"Öff&nen..."},
                    StringCase{base::IDS_CLIPBOARD_PANEL, u"Zwischenablage\nd"},
                    StringCase{base::IDS_STYLE_MENU_DESCRIPTION,
                               u"Eines der Office 2007-Designs auswählen"},
                    StringCase{base::IDS_ZOOM_DEFAULT_COMMAND,
                               u"Es wird der Standard für optischen Zoom von 100%  "
                               u"eingestellt.\nStandardeinstellung für optischen Zoom"},
                    StringCase{base::IDS_UPDATE_COMMAND,
                               u"Es wird nach einer neueren Version des Programms Morvek "
                               u"im Internet gesucht. \rACHTUNG: Ein Softwareupdate wird "
                               u"verhindert, wenn im \"Microsoft Internet Explorer\" "
                               u"Offlinebetrieb eingestellt ist!! \nSoftwareupdate"},
                    StringCase{base::IDS_STATUS_BAR_COMMAND,
                               u"Blendet die Statusleiste ein oder aus.\nStatusleiste "
                               u"ein- oder ausblenden"}));

TEST(RibbonTextTest, CommandTextsAreDescriptionBeforeAndTitleAfterTheLineBreak) {
    // The command's string holds the description before its line break and the title after it.
    const CommandTexts texts = LoadCommandTexts(base::ID_FILE_OPEN);
    EXPECT_EQ(texts.title, QStringLiteral("Öffnen"));
    EXPECT_EQ(texts.description, QStringLiteral("Öffnet ein vorhandenes Dokument."));
    // Both parts are HTML-escaped, the title is set in bold, and "<br/>" joins them; an empty
    // description drops the break, and two empty parts give an empty string.
    EXPECT_EQ(TooltipText(QStringLiteral("A<B"), QStringLiteral("x & y")),
              QStringLiteral("<b>A&lt;B</b><br/>x &amp; y"));
    EXPECT_EQ(TooltipText(QStringLiteral("Titel"), {}), QStringLiteral("<b>Titel</b>"));
    EXPECT_EQ(TooltipText({}, {}), QString());
}

struct LongTooltipCase {
    const char* name;
    QString title;
    QString description;
};

// Makes gtest print a case by its name rather than as the raw bytes of the struct.
void PrintTo(const LongTooltipCase& c, std::ostream* out) {
    *out << c.name;
}

class LongTooltipTest : public testing::TestWithParam<LongTooltipCase> {};

// No line of a tooltip is wider than a readable width; the words stay as they were.
TEST_P(LongTooltipTest, WrapsAtAReadableWidth) {
    const LongTooltipCase& c = GetParam();
    QTextDocument shown;
    // QTextDocument renders the HTML, so escapes such as "&amp;" turn back into plain characters
    // before the lines are measured.
    shown.setHtml(TooltipText(c.title, c.description));
    const QStringList lines = shown.toPlainText().split(u'\n');
    // More than two lines proves that wrapping happened.
    EXPECT_GT(lines.size(), 2);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 60) << line.toStdString();
    }
    // Joining the lines and collapsing the blanks, "\r" included, must give back the title and
    // description, so no word was lost or split.
    EXPECT_EQ(lines.join(u' ').simplified(), QString(c.title + u' ' + c.description).simplified());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTooltipTest,
    testing::Values(
        LongTooltipCase{"long description", QStringLiteral("Softwareupdate"),
                        QStringLiteral("Es wird nach einer neueren Version des Programms Morvek "
                                       "im Internet gesucht. \rACHTUNG: Ein Softwareupdate wird "
                                       "verhindert, wenn der Rechner offline ist!! ")},
        LongTooltipCase{"long title and markup characters",
                        QStringLiteral("Anzeigen der Dateien & Verzeichnisse <alle>, die zur "
                                       "Seite gehören und geöffnet werden können"),
                        QStringLiteral("Kurz.")}));

// A category of panels with `count` small buttons each, as wide as `width`.
class PanelLayoutTest : public testing::Test {
protected:
    // Button i uses command id 3000 + i and its action is parented to the category; the panel gets
    // an empty pixmap.
    RibbonPanel* AddPanel(const QString& label, int count) {
        RibbonPanel* panel = category.AddPanel(label, QPixmap());
        for (int i = 0; i < count; ++i) {
            auto* action =
                CreateCommandAction(3000 + i, QStringLiteral("Knopf %1").arg(i), {}, &category);
            panel->AddSmall(new RibbonButton(action, RibbonButton::Size::Small, panel));
        }
        return panel;
    }

    RibbonCategory category{QStringLiteral("Seite"), QStringLiteral("s"), nullptr};
};

// With four small buttons, the first three share a column with rising y, and the fourth opens a
// second column at the top.
TEST_F(PanelLayoutTest, SmallElementsStackThreeToAColumn) {
    RibbonPanel* panel = AddPanel(QStringLiteral("Gruppe"), 4);
    category.resize(category.sizeHint());
    category.show();
    const QList<QWidget*> elements = panel->Elements();
    EXPECT_EQ(elements.at(0)->x(), elements.at(2)->x());
    EXPECT_LT(elements.at(0)->y(), elements.at(1)->y());
    EXPECT_LT(elements.at(1)->y(), elements.at(2)->y());
    EXPECT_GT(elements.at(3)->x(), elements.at(0)->x());
    EXPECT_EQ(elements.at(3)->y(), elements.at(0)->y());
}

TEST_F(PanelLayoutTest, PanelsCollapseFromTheRightWhenRoomRunsShort) {
    RibbonPanel* first = AddPanel(QStringLiteral("Erste"), 3);
    RibbonPanel* second = AddPanel(QStringLiteral("Zweite"), 3);
    category.resize(category.sizeHint());
    category.show();
    EXPECT_FALSE(first->IsCollapsed());
    EXPECT_FALSE(second->IsCollapsed());
    // This width fits the first panel at full size but the second only collapsed, so the rightmost
    // panel gives way first.
    category.resize(first->ExpandedWidth() + second->CollapsedWidth() + 20, category.height());
    EXPECT_FALSE(first->IsCollapsed());
    EXPECT_TRUE(second->IsCollapsed());
    EXPECT_TRUE(second->CollapsedButton()->isVisible());
    category.resize(category.sizeHint());
    EXPECT_FALSE(second->IsCollapsed());
}

TEST_F(PanelLayoutTest, CollapsedPanelShowsItsElementsInAPopupAndTakesThemBack) {
    RibbonPanel* panel = AddPanel(QStringLiteral("Gruppe"), 2);
    // A width of 10 leaves no room, so the panel starts collapsed.
    category.resize(10, category.sizeHint().height());
    category.show();
    ASSERT_TRUE(panel->IsCollapsed());
    QWidget* element = panel->Elements().first();
    // The click moves the elements into a separate popup window; hiding that popup returns them to
    // the category's window, hidden.
    panel->CollapsedButton()->click();
    EXPECT_TRUE(element->isVisible());
    EXPECT_NE(element->window(), category.window());
    element->window()->hide();
    EXPECT_EQ(element->window(), category.window());
    EXPECT_FALSE(element->isVisible());
}

TEST(RibbonBarTest, CategoryWithoutKeyTipIsReachedByItsFirstLetter) {
    RibbonBar bar(nullptr);
    // Without a key tip, the label's first letter is taken in upper case; a given key tip is kept
    // as it is, and the first category added becomes the current one.
    EXPECT_EQ(bar.AddCategory(QStringLiteral("Startseite"), {})->KeyTip(), QStringLiteral("S"));
    EXPECT_EQ(bar.AddCategory(QStringLiteral("Ansicht"), QStringLiteral("n"))->KeyTip(),
              QStringLiteral("n"));
    EXPECT_EQ(bar.CurrentCategory()->Label(), QStringLiteral("Startseite"));
}

} // namespace
} // namespace morvek::ui
