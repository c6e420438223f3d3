#include "app/headless_frame.h"
#include "app/morvek_doc.h"
#include "config/start_context.h"
#include "support/fake_host.h"
#include "ui/dialogs/dlg_env.h"
#include "ui/dialogs/dlg_show_icon.h"
#include "ui/looks/application_look.h"
#include "ui/support/find_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace morvek::ui {
namespace {

// A look other than the default one, whose face differs from Qt's own grey.
constexpr int kLook = 216;

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<CBasisDialog>(const app::CMorvekDoc&)> create;
    // Where the dialog's face shows, in dialog coordinates.
    std::function<std::vector<QPoint>(const CBasisDialog&)> face;
};

QPoint RightEnd(const QWidget& control) {
    return control.geometry().topRight() + QPoint(-4, control.height() / 2);
}

const DialogCase kDialogs[] = {
    {"Environment",
     [](const app::CMorvekDoc& document) {
         return std::make_unique<CDlgEnv>(&document, nullptr, QStringList{});
     },
     [](const CBasisDialog& dialog) {
         // The margin, and the room between the list and "Schließen".
         return std::vector<QPoint>{{2, 2}, {dialog.width() / 2, dialog.height() - 5 - 25}};
     }},
    {"IconGallery", [](const app::CMorvekDoc&) { return std::make_unique<CDlgShowIcon>(nullptr); },
     [](const CBasisDialog& dialog) {
         const QWidget* group = test::FindControl<QGroupBox>(dialog, 1017);
         return std::vector<QPoint>{{2, 2},
                                    RightEnd(*test::FindControl<QCheckBox>(dialog, 1016)),
                                    group->geometry().topRight() + QPoint(-4, 2)};
     }},
};

class ToolDialogColours : public testing::TestWithParam<DialogCase> {
protected:
    ToolDialogColours() { context.tempFolder = QStringLiteral("/tmp/"); }
    void SetUp() override { ApplyApplicationLook(kLook); }
    void TearDown() override { ApplyApplicationLook(kDefaultLook); }

    void ExpectFace(CBasisDialog& dialog, const QColor& face) const {
        const QImage seen = dialog.grab().toImage();
        for (const QPoint point : GetParam().face(dialog)) {
            EXPECT_EQ(seen.pixelColor(point), face) << point.x() << "," << point.y();
        }
    }

    test::FakeHost host;
    config::CStartContext context;
    app::HeadlessFrame frame;
    app::CMorvekDoc document{context, frame};
};

// The dialogs stand on the face colour of the look current when they open, and take a new one
// when the frame recolours its dialogs.
TEST_P(ToolDialogColours, TakeTheLooksFaceAndFollowARecolouring) {
    const std::unique_ptr<CBasisDialog> dialog = GetParam().create(document);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->BackgroundColour(), LookFaceColour(kLook));
    ExpectFace(*dialog, ColourFromRef(LookFaceColour(kLook)));
    dialog->SetBackgroundColour(0x00336699, true);
    ExpectFace(*dialog, QColor(0x99, 0x66, 0x33));
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, ToolDialogColours, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<DialogCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace morvek::ui
