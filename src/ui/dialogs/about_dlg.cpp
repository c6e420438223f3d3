/*
 * Builds a modal box of fixed size showing the program icon and version on top, five read-only
 * fields with the start context, and an OK button that accepts. Controls made through
 * CreateControl carry their numeric ids as object names. The values are copied into the fields
 * when the box is built.
 */
#include "ui/dialogs/about_dlg.h"

#include "app/program_version.h"
#include "config/start_context.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/icons/icon_strip.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

constexpr int kIconSize = 32;
constexpr int kFieldWidth = 260;

QString UserText(const config::CStartContext& context) {
    // In user mode the name gets the suffix "   (Benutzer)"; otherwise it stands alone.
    return context.userMode ? context.userName + QStringLiteral("   (Benutzer)") : context.userName;
}

QLineEdit* ReadOnlyField(int id, const QString& value) {
    auto* edit = CreateControl<QLineEdit>(id, value);
    edit->setReadOnly(true);
    // Each field is at least 260 pixels wide, so the form does not shrink to fit short values.
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

} // namespace

CAboutDlg::CAboutDlg(const config::CStartContext& context, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info über Morvek"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(kIconSize));
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(new QLabel(QStringLiteral("Morvek, Version"), this));
    // The version text sits in its own label named by id 1001, apart from the fixed caption before
    // it.
    heading->addWidget(CreateControl<QLabel>(1001, app::ProgramVersionText(), this));
    heading->addStretch();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Server"), ReadOnlyField(1005, context.serverName));
    fields->addRow(QStringLiteral("User"), ReadOnlyField(1006, UserText(context)));
    fields->addRow(QStringLiteral("StartLW"), ReadOnlyField(1007, context.startDrive));
    fields->addRow(QStringLiteral("Drivetype"), ReadOnlyField(1008, context.driveTypeName));
    fields->addRow(QStringLiteral("DriveMapping"), ReadOnlyField(1009, context.driveMapping));

    auto* ok = CreateControl<QPushButton>(1, QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

} // namespace morvek::ui
