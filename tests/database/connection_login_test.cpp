/*
 * Tests the helpers that handle logins in ODBC connection strings. LoginOf reads the data source
 * and the user but leaves the password empty. WithLogin writes typed details into a connection
 * string. MissesConnectionDetails picks the SQL states that should lead to asking the user. The
 * WithLogin cases show that keys match in any case, that an empty typed field keeps the existing
 * value, and that a value which could be misread is braced.
 */
#include "database/connection_login.h"

#include <gtest/gtest.h>

namespace morvek::database {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ConnectionLogin, TheDataSourceAndUserAreKnownButNeverThePassword) {
    // The braces keep the semicolon inside the user name; the PWD attribute is present but does
    // not reach the result.
    const LoginDetails login = LoginOf(u"dsn=Lager;Uid={an;na};PWD=geheim"_s);
    EXPECT_EQ(login.dataSource, u"Lager"_s);
    EXPECT_EQ(login.user, u"an;na"_s);
    EXPECT_TRUE(login.password.isEmpty());
}

// A connection string, the details typed as data source, user and password in that order, and the
// exact string WithLogin must return.
struct LoginCase {
    const char* name;
    const char16_t* connection;
    LoginDetails typed;
    const char16_t* expected;
};

class WithLoginTest : public testing::TestWithParam<LoginCase> {};

TEST_P(WithLoginTest, ReplacesWhatWasTyped) {
    const LoginCase& c = GetParam();
    EXPECT_EQ(WithLogin(QString::fromUtf16(c.connection), c.typed), QString::fromUtf16(c.expected));
}

// In the third case the typed user goes to the end as UID=anna, while dsn and pwd keep their
// spelling and values. A closing brace in a value is doubled and a leading space forces braces, so
// p}w becomes {p}}w}.
INSTANTIATE_TEST_SUITE_P(
    ConnectionLogin, WithLoginTest,
    testing::Values(LoginCase{"AllThree",
                              u"DSN=Alt;UID=x;PWD=y",
                              {u"Neu"_s, u"anna"_s, u"geheim"_s},
                              u"DSN=Neu;UID=anna;PWD=geheim;"},
                    LoginCase{"DataSourceGoesBeforeADriver",
                              u"DRIVER={SQLite3};Database=/tmp/x.db",
                              {u"Lager"_s, {}, {}},
                              u"DSN=Lager;DRIVER={SQLite3};Database=/tmp/x.db;"},
                    LoginCase{"EmptyDataSourceAndPasswordKeepTheirs",
                              u"dsn=Lager;pwd=alt;uid=x",
                              {{}, u"anna"_s, {}},
                              u"dsn=Lager;pwd=alt;UID=anna;"},
                    LoginCase{"EmptyUserLeavesTheUserOut", u"DSN=Lager;UID=x", {}, u"DSN=Lager;"},
                    LoginCase{"ValuesThatCouldReadAsMoreAreBraced",
                              u"",
                              {u"a;b"_s, u" u"_s, u"p}w"_s},
                              u"DSN={a;b};UID={ u};PWD={p}}w};"},
                    LoginCase{"PasswordAttributeOfAnyName",
                              u"Password=alt;Server=s",
                              {{}, {}, u"neu"_s},
                              u"Server=s;PWD=neu;"}),
    [](const testing::TestParamInfo<LoginCase>& param) { return param.param.name; });

// In ODBC, IM002 is an unknown data source, 28000 a rejected login and 08001 a failed connection;
// syntax errors (42000) and general errors (HY000) must not ask.
TEST(ConnectionLogin, OnlyAMissingSourceAFailedLoginOrAnUnreachableServerAskForDetails) {
    for (const auto& [state, asks] :
         {std::pair{u"IM002"_s, true}, std::pair{u"28000"_s, true}, std::pair{u"08001"_s, true},
          std::pair{u"42000"_s, false}, std::pair{u"HY000"_s, false}}) {
        // The state goes into the failure message, so a mismatch names the state that failed.
        EXPECT_EQ(MissesConnectionDetails(MakeError(state, u"x"_s)), asks) << state.toStdString();
    }
}

} // namespace
} // namespace morvek::database
