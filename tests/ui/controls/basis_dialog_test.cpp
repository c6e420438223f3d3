#include "ui/controls/basis_dialog.h"
#include "ui/looks/application_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace morvek::ui {
namespace {

enum class Behind { Face, White, Own };

// A colour of its own, for a list that its dialog colours itself.
QColor OwnListColour() {
    return QColor(230, 250, 230);
}

struct ControlCase {
    const char* name;
    std::function<QWidget*()> create;
    // Where the control's background shows, from its size.
    std::function<QPoint(QSize)> where;
    Behind behind;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

QPoint RightEnd(QSize size) {
    return {size.width() - 4, size.height() / 2};
}

QPoint Centre(QSize size) {
    return {size.width() / 2, size.height() / 2};
}

QWidget* OwnColouredList() {
    auto* list = new QListWidget;
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, OwnListColour());
    list->setPalette(colours);
    return list;
}

const ControlCase kControls[] = {
    {"Label", [] { return new QLabel(QStringLiteral("Name")); }, RightEnd, Behind::Face},
    {"CheckBox", [] { return new QCheckBox(QStringLiteral("Option")); }, RightEnd, Behind::Face},
    {"RadioButton", [] { return new QRadioButton(QStringLiteral("Wahl")); }, RightEnd,
     Behind::Face},
    // Beside the title: Fusion tints the framed inside a little.
    {"GroupBox", [] { return new QGroupBox(QStringLiteral("Gruppe")); },
     [](QSize size) { return QPoint(size.width() - 4, 2); }, Behind::Face},
    {"Slider", [] { return new QSlider(Qt::Horizontal); },
     [](QSize size) { return QPoint(size.width() / 2, 0); }, Behind::Face},
    {"PushButton", [] { return new QPushButton(QStringLiteral("OK")); },
     [](QSize) { return QPoint(0, 0); }, Behind::Face},
    {"LineEdit", [] { return new QLineEdit; }, Centre, Behind::White},
    {"PlainTextEdit", [] { return new QPlainTextEdit; }, Centre, Behind::White},
    {"SpinBox", [] { return new QSpinBox; }, [](QSize size) { return QPoint(size.width() / 2, 4); },
     Behind::White},
    {"List", [] { return new QListWidget; }, Centre, Behind::White},
    {"OwnColouredList", OwnColouredList, Centre, Behind::Own},
};

class BasisDialogTest : public testing::Test {
protected:
    // The black look's grey face differs from white and from Qt's own grey; an application
    // palette of other colours shows that the dialog sets its colours itself.
    void SetUp() override {
        ApplyApplicationLook(216);
        QPalette other = QApplication::palette();
        other.setColor(QPalette::Window, QColor(120, 40, 90));
        other.setColor(QPalette::Base, QColor(200, 200, 200));
        QApplication::setPalette(other);
    }
    void TearDown() override { ApplyApplicationLook(kDefaultLook); }

    QColor Face() const { return ColourFromRef(LookFaceColour(216)); }

    // The colour the user sees at `point` of `control`.
    static QColor Seen(CBasisDialog& dialog, const QWidget& control, QPoint point) {
        return dialog.grab().toImage().pixelColor(control.mapTo(&dialog, point));
    }

    static void Show(CBasisDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

class BasisDialogControlTest : public BasisDialogTest,
                               public testing::WithParamInterface<ControlCase> {};

TEST_P(BasisDialogControlTest, ShowsTheFaceColourBehindLabelsAndWhiteInEdits) {
    const ControlCase& c = GetParam();
    CBasisDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QWidget* control = c.create();
    control->setFixedWidth(200);
    if (c.behind != Behind::Face || qobject_cast<QGroupBox*>(control) != nullptr) {
        control->setFixedHeight(80);
    }
    layout->addWidget(control);
    Show(dialog);
    const QColor expected = c.behind == Behind::Face    ? Face()
                            : c.behind == Behind::White ? QColor(Qt::white)
                                                        : OwnListColour();
    EXPECT_EQ(Seen(dialog, *control, c.where(control->size())), expected)
        << c.name << " at " << c.where(control->size()).x() << "," << c.where(control->size()).y();
}

INSTANTIATE_TEST_SUITE_P(Controls, BasisDialogControlTest, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<ControlCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BasisDialogTest, TakesTheLookAtCreationAndANewBackgroundOnRequest) {
    CBasisDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("Suchbegriff"));
    label->setFixedWidth(200);
    layout->addWidget(label);
    EXPECT_EQ(dialog.BackgroundColour(), LookFaceColour(216));
    Show(dialog);

    dialog.SetBackgroundColour(0x000000FF, true);
    EXPECT_EQ(dialog.BackgroundColour(), 0x000000FFu);
    EXPECT_EQ(Seen(dialog, *label, RightEnd(label->size())), QColor(255, 0, 0));
    EXPECT_EQ(Seen(dialog, dialog, QPoint(1, 1)), QColor(255, 0, 0));
}

TEST_F(BasisDialogTest, ChildControlsShowTheirTooltips) {
    CBasisDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* button = new QPushButton(QStringLiteral("Suchen"));
    button->setToolTip(QStringLiteral("Sucht in allen XML-Dateien"));
    layout->addWidget(button);
    Show(dialog);

    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), button->toolTip());
    QToolTip::hideText();
}

} // namespace
} // namespace morvek::ui
