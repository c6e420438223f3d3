/*
 * Shows two check boxes loaded from the stored settings; the calendar box shows or hides the area
 * bar's calendar tab at each click. accept writes both boxes' states as 1 or 0 before closing.
 * reject reads the stored calendar setting back and applies it to the bar, undoing any toggling
 * done in the box. The check boxes are built in the initializer list, so they exist before the
 * constructor body connects and lays them out.
 */
#include "ui/dialogs/dlg_anpassen.h"

#include "platform/program_settings.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/navigation/outlook_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

// About 316 × 103 dialog units at the usual dialog font.
constexpr QSize kSize(474, 168);
constexpr int kButtonWidth = 75;

bool StoredOption(const platform::settings::IntSetting& option) {
    // Any nonzero stored value counts as ticked.
    return platform::settings::Read(option) != 0;
}

void StoreOption(const platform::settings::IntSetting& option, const QCheckBox& box) {
    platform::settings::Write(option, box.isChecked() ? 1 : 0);
}

QCheckBox* CreateCheckBox(int id, const QString& text, const QString& toolTip, bool checked) {
    auto* box = CreateControl<QCheckBox>(id, text);
    box->setToolTip(toolTip);
    box->setChecked(checked);
    return box;
}

QPushButton* CreateButton(int id, const QString& text) {
    auto* button = CreateControl<QPushButton>(id, text);
    button->setMinimumWidth(kButtonWidth);
    return button;
}

} // namespace

CDlgAnpassen::CDlgAnpassen(COutlookBar& bar, QWidget* parent)
    : CBasisDialog(parent), areaBar(bar),
      colourCheck(CreateCheckBox(
          1000, QStringLiteral("Hintergrund der Seiten dynamisch anpassen"),
          QStringLiteral("Die Farbgebung entsprechend des ausgewählten Stils ändern."),
          StoredOption(platform::settings::kPagesTakeLookColour))),
      calendarCheck(
          CreateCheckBox(1002, QStringLiteral("Kalender anzeigen"),
                         QStringLiteral("Kalender als obersten Bereich links darstellen."),
                         StoredOption(platform::settings::kCalendarTab))) {
    setWindowTitle(QStringLiteral("Anpassen"));
    setModal(true);

    // Without a calendar tab (no start file opened yet) the bar ignores this.
    connect(calendarCheck, &QCheckBox::clicked, this,
            [this](bool checked) { areaBar.SetCalendarTabVisible(checked); });

    auto* ok = CreateButton(1, QStringLiteral("OK"));
    ok->setDefault(true);
    // Connected to the override, so OK stores the options before closing.
    connect(ok, &QPushButton::clicked, this, &CDlgAnpassen::accept);
    auto* cancel = CreateButton(2, QStringLiteral("Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &CDlgAnpassen::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    // The stretch puts OK at the left edge and Abbrechen at the right.
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colourCheck);
    layout->addWidget(calendarCheck);
    layout->addStretch();
    layout->addLayout(buttons);
    // The starting size is given in pixels and does not follow the current font.
    resize(kSize);
}

void CDlgAnpassen::accept() {
    StoreOption(platform::settings::kPagesTakeLookColour, *colourCheck);
    StoreOption(platform::settings::kCalendarTab, *calendarCheck);
    // The settings are written before the base accept ends the dialog, so a caller acting after
    // exec() reads the new values.
    CBasisDialog::accept();
}

// The colour option had no effect yet, so only the calendar tab needs putting back.
void CDlgAnpassen::reject() {
    // Reading the setting rather than the box restores the state from before the dialog, whatever
    // the box was toggled to.
    areaBar.SetCalendarTabVisible(StoredOption(platform::settings::kCalendarTab));
    CBasisDialog::reject();
}

} // namespace morvek::ui
