/*
 * Checks that the connection dialog starts from the login details it is given, puts the focus on
 * the first field still missing, and gives back the data source and user trimmed while keeping the
 * password exactly as typed.
 */
#include "ui/table/connection_dialog.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// What is known comes back as it was; the password is asked for, hidden, and never shown.
TEST(ConnectionDialog, OffersWhatIsKnownAndAsksForTheRest) {
    struct Case {
        database::LoginDetails known;
        // Pointer to the accessor of the field that should hold the focus; the test calls it on
        // the dialog with .* so the widgets can be compared.
        QLineEdit& (ConnectionDialog::*focused)() const;
    };
    // The cases go from nothing known to everything known; even when a password is known, the
    // password field still starts empty.
    for (const Case& c :
         {Case{{}, &ConnectionDialog::DataSourceField},
          Case{{u"Lager"_s, {}, {}}, &ConnectionDialog::UserField},
          Case{{u"Lager"_s, u"anna"_s, u"alt"_s}, &ConnectionDialog::PasswordField}}) {
        ConnectionDialog dialog(c.known, u"Anmeldung fehlgeschlagen"_s, nullptr);
        EXPECT_EQ(dialog.focusWidget(), &(dialog.*c.focused)());
        EXPECT_EQ(dialog.DataSourceField().text(), c.known.dataSource);
        EXPECT_EQ(dialog.UserField().text(), c.known.user);
        EXPECT_TRUE(dialog.PasswordField().text().isEmpty());
        EXPECT_EQ(dialog.PasswordField().echoMode(), QLineEdit::Password);
    }
}

TEST(ConnectionDialog, GivesTheDetailsTrimmedButThePasswordAsTyped) {
    ConnectionDialog dialog({}, {}, nullptr);
    dialog.DataSourceField().setText(u" Lager "_s);
    dialog.UserField().setText(u" anna"_s);
    dialog.PasswordField().setText(u" ge heim "_s);
    const database::LoginDetails login = dialog.Login();
    EXPECT_EQ(login.dataSource, u"Lager"_s);
    EXPECT_EQ(login.user, u"anna"_s);
    EXPECT_EQ(login.password, u" ge heim "_s);
}

} // namespace
} // namespace morvek::ui
