#pragma once

#include "database/connection_login.h"
#include "ui/controls/basis_dialog.h"

class QLabel;
class QLineEdit;

namespace morvek::ui {

// "Verbindung zur Datenbank": asks for the data source, user and password that a connection
// lacked, where the driver manager cannot ask itself. The password is never shown again.
class ConnectionDialog final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectionDialog)

public:
    // `reason` is the driver's message that made the question necessary.
    ConnectionDialog(const database::LoginDetails& known, const QString& reason, QWidget* parent);
    ~ConnectionDialog() override;

    database::LoginDetails Login() const;

    QLineEdit& DataSourceField() const { return *dataSource; }
    QLineEdit& UserField() const { return *user; }
    QLineEdit& PasswordField() const { return *password; }

private:
    QLineEdit* dataSource;
    QLineEdit* user;
    QLineEdit* password;
};

} // namespace morvek::ui
