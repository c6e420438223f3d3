/*
 * Builds the login dialog for a connection that lacked details. The known data source and user
 * fill their fields, the password field starts empty and hides what is typed, and the driver's
 * message stands above the fields, where it can be selected. After exec, Login reads the three
 * fields back.
 */
#include "ui/table/connection_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvek::ui {

ConnectionDialog::ConnectionDialog(const database::LoginDetails& known, const QString& reason,
                                   QWidget* parent)
    : CBasisDialog(parent), dataSource(new QLineEdit(known.dataSource, this)),
      user(new QLineEdit(known.user, this)), password(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Verbindung zur Datenbank"));
    password->setEchoMode(QLineEdit::Password);
    auto* explanation = new QLabel(
        QStringLiteral("Die Verbindung zur Datenbank ist nicht zustande gekommen:"), this);
    auto* message = new QLabel(reason, this);
    message->setWordWrap(true);
    // The message can be selected with the mouse, so the driver's text can be copied.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* fields = new QFormLayout;
    // The ampersand marks each label's mnemonic; the label QFormLayout creates is the field's
    // buddy, so Alt with that letter focuses the field.
    fields->addRow(QStringLiteral("&Datenquelle:"), dataSource);
    fields->addRow(QStringLiteral("&Benutzer:"), user);
    fields->addRow(QStringLiteral("&Kennwort:"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Verbinden"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(message);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // The field that most likely needs typing gets the focus.
    QLineEdit* first = known.dataSource.isEmpty() ? dataSource
                       : known.user.isEmpty()     ? user
                                                  : password;
    // For example, with a data source known but no user, the user field gets the focus; with both
    // known, the password field does.
    first->setFocus();
}

ConnectionDialog::~ConnectionDialog() = default;

database::LoginDetails ConnectionDialog::Login() const {
    // The data source and user lose surrounding whitespace; the password is returned exactly as
    // typed.
    return {dataSource->text().trimmed(), user->text().trimmed(), password->text()};
}

} // namespace morvek::ui
