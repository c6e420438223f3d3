/*
 * Tests the handling of database references, which are texts of up to four '#'-separated fields:
 * keyword, connection, query and title. SplitDatabaseReference fills those fields.
 * IsDatabaseReference recognises the View1 keyword. ConnectionString and DriverConnectString add
 * and remove the "ODBC;" wrapping. ConnectionPasswords collects the password values from a
 * connection string. Each parameterised suite gives its input together with the exact expected
 * result.
 */
#include "database/database_reference.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::database {
namespace {

// One reference and the four fields expected from it; a field the reference lacks is expected to
// be empty.
struct SplitCase {
    const char* name;
    const char16_t* reference;
    const char16_t* keyword;
    const char16_t* connection;
    const char16_t* query;
    const char16_t* title;
};

class SplitReference : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitReference, TakesTheFieldsInOrder) {
    const SplitCase& c = GetParam();
    const DatabaseReference fields = SplitDatabaseReference(QString::fromUtf16(c.reference));
    EXPECT_EQ(fields.keyword, QString::fromUtf16(c.keyword));
    EXPECT_EQ(fields.connection, QString::fromUtf16(c.connection));
    EXPECT_EQ(fields.query, QString::fromUtf16(c.query));
    EXPECT_EQ(fields.title, QString::fromUtf16(c.title));
}

// A run of '#' counts as one separator, so "View1###a####b##c###" gives a, b and c. Spaces stay
// inside the fields, and anything after a fourth field is dropped.
INSTANTIATE_TEST_SUITE_P(
    DatabaseReference, SplitReference,
    testing::Values(
        SplitCase{"AllFour", u"View1#DSN=Lager#SELECT * FROM Artikel#Artikelliste", u"View1",
                  u"DSN=Lager", u"SELECT * FROM Artikel", u"Artikelliste"},
        SplitCase{"DoubleSeparatorCountsOnce", u"View1##DSN=Lager#SELECT 1", u"View1", u"DSN=Lager",
                  u"SELECT 1", u""},
        SplitCase{"RunsOfSeparators", u"View1###a####b##c###", u"View1", u"a", u"b", u"c"},
        SplitCase{"OnlyTheKeyword", u"View1", u"View1", u"", u"", u""},
        SplitCase{"NoQuery", u"View1#DSN=Lager", u"View1", u"DSN=Lager", u"", u""},
        SplitCase{"SpacesStayInTheFields", u" view1 # DSN=Lager # SELECT 1 # T ", u" view1 ",
                  u" DSN=Lager ", u" SELECT 1 ", u" T "},
        SplitCase{"TextAfterTheTitleIsIgnored", u"View1#c#q#t#more", u"View1", u"c", u"q", u"t"},
        SplitCase{"Empty", u"", u"", u"", u"", u""}),
    [](const testing::TestParamInfo<SplitCase>& param) { return param.param.name; });

struct KeywordCase {
    const char16_t* reference;
    bool isDatabase;
};

class DatabaseKeyword : public testing::TestWithParam<KeywordCase> {};

// Only the first field decides; the rest of the reference is never looked at.
TEST_P(DatabaseKeyword, IsTrimmedAndComparedWithoutCase) {
    EXPECT_EQ(IsDatabaseReference(QString::fromUtf16(GetParam().reference)), GetParam().isDatabase);
}

// Whitespace around the keyword, a tab included, is trimmed and ASCII case is ignored. A longer
// word such as View1x fails, as does a file path that merely contains View1.
INSTANTIATE_TEST_SUITE_P(DatabaseReference, DatabaseKeyword,
                         testing::Values(KeywordCase{u"View1#DSN=Lager#SELECT 1", true},
                                         KeywordCase{u"  view1 \t#DSN=Lager#SELECT 1", true},
                                         KeywordCase{u"VIEW1", true},
                                         KeywordCase{u"View2#DSN=Lager", false},
                                         KeywordCase{u"View1x#DSN=Lager", false},
                                         KeywordCase{u"C:\\Seiten\\View1.xml", false},
                                         // U+0131 (dotless i) folds to I only outside ASCII.
                                         KeywordCase{u"V\u0131ew1#x", false}));

// Wrapping adds the "ODBC;" prefix and a closing ';'. Unwrapping removes only the prefix, and a
// string without the prefix comes back unchanged, with no ';' added.
TEST(ConnectionString, WrapsTheAttributesForTheDriverManager) {
    const QString connection = ConnectionString(u"DSN=Lager");
    EXPECT_EQ(connection, QStringLiteral("ODBC;DSN=Lager;"));
    EXPECT_EQ(DriverConnectString(connection), QStringLiteral("DSN=Lager;"));
    EXPECT_EQ(DriverConnectString(u"DRIVER=SQLite3;Database=x"),
              QStringLiteral("DRIVER=SQLite3;Database=x"));
}

// A connection string and every password expected from it, in order.
struct PasswordCase {
    const char16_t* connection;
    QStringList passwords;
};

class PasswordsOfConnection : public testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordsOfConnection, AreFoundWhateverTheirForm) {
    EXPECT_EQ(ConnectionPasswords(QString::fromUtf16(GetParam().connection)), GetParam().passwords);
}

// The key is matched as PWD in any case or as Password. The value runs to the next ';', so "a=b"
// is one value, and braces are stripped so their ';' stays in the value. An empty PWD and an
// absent one both give an empty list.
INSTANTIATE_TEST_SUITE_P(
    DatabaseReference, PasswordsOfConnection,
    testing::Values(PasswordCase{u"ODBC;DSN=Lager;UID=max;PWD=geheim;", {QStringLiteral("geheim")}},
                    PasswordCase{u"DSN=Lager;pwd=a=b", {QStringLiteral("a=b")}},
                    PasswordCase{u"DSN=x;Password={se;cret};UID=y", {QStringLiteral("se;cret")}},
                    PasswordCase{u"DSN=x;PWD=;UID=y", {}}, PasswordCase{u"DSN=Lager;UID=max", {}}));

} // namespace
} // namespace morvek::database
