/*
 * Tests CVariableStore, which holds local and system variables under upper-case keys and expands
 * %name% references. A name is looked up as a local variable first, then as a system variable,
 * then in the host's environment, in any case. Values are expanded when set, and text is expanded
 * in place by ExpandVariables. That expansion has three bounds: environment values of 1000 or more
 * characters, more than 1000 substitutions, and growth of more than one mebibyte, which is cut
 * with a log line.
 */
#include "base/log.h"
#include "config/variable_store.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace morvek::config {
namespace {

class VariableStoreTest : public testing::Test {
protected:
    // ExpandVariables works in place, so this copies the text first.
    QString Expanded(const QString& text) const {
        QString result = text;
        store.ExpandVariables(result);
        return result;
    }

    test::FakeHost host;
    CVariableStore store;
};

struct ExpansionCase {
    const char16_t* text;
    const char16_t* expected;
};

TEST_F(VariableStoreTest, ExpandsReferences) {
    store.SetVariable(QStringLiteral("Root"), QStringLiteral("C:\\Portal"), false);
    // "%Root%" is expanded when Docs is set, so Docs holds the finished path.
    store.SetVariable(QStringLiteral("Docs"), QStringLiteral("%Root%\\Docs"), false);
    store.SetVariable(QStringLiteral("Empty"), QString(), false);
    store.SetVariable(QStringLiteral("Percent"), QStringLiteral("%"), false);
    host.environment.variables.insert(QStringLiteral("COMPUTERNAME"), QStringLiteral("WS42"));
    host.environment.variables.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
    host.environment.variables.insert(QStringLiteral("Blank"), QString());

    // "%%" is an empty name and expands to nothing, while a "%" without a partner stays. In
    // "a%b%c%d" the unknown "%b%" goes, giving "ac%d". Expansion rescans from the substituted
    // value, so "%Percent%" leaves "%x%Root%", whose "%x%" is unknown and removed, giving "Root%".
    const ExpansionCase cases[] = {
        {u"", u""},
        {u"no reference", u"no reference"},
        {u"%Root%\\a.xml", u"C:\\Portal\\a.xml"},
        {u"%root%|%ROOT%|%rOoT%", u"C:\\Portal|C:\\Portal|C:\\Portal"},
        {u"%Docs%\\x", u"C:\\Portal\\Docs\\x"},
        {u"a%Unknown%b", u"ab"},
        {u"a%%b", u"ab"},
        {u"50%", u"50%"},
        {u"%", u"%"},
        {u"a%b", u"a%b"},
        {u"a%b%c%d", u"ac%d"},
        {u"[%Empty%]", u"[]"},
        {u"%COMPUTERNAME%", u"WS42"},
        {u"%home%", u"/home/u"},
        {u"[%Blank%]", u"[]"},
        // A value holding a lone "%" pairs with the next sign of the text.
        {u"%Percent%x%Root%", u"Root%"},
    };
    for (const ExpansionCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Expanded(text), QString::fromUtf16(c.expected)) << text.toStdString();
    }
}

TEST_F(VariableStoreTest, DefinitionExpandsAtOnceInDefinitionOrder) {
    // Expansion uses values as they are at that moment. A is undefined at first, giving "x";
    // redefining it then reads the old "x", giving "xy".
    store.SetVariable(QStringLiteral("A"), QStringLiteral("%A%x"), false);
    EXPECT_EQ(store.GetVariable(QStringLiteral("A")), QStringLiteral("x"));
    store.SetVariable(QStringLiteral("A"), QStringLiteral("%A%y"), false);
    EXPECT_EQ(store.GetVariable(QStringLiteral("a")), QStringLiteral("xy"));

    store.SetVariable(QStringLiteral("Pfad2"), QStringLiteral("%Pfad1%\\Test2"), false);
    store.SetVariable(QStringLiteral("Pfad1"), QStringLiteral("C:\\x"), false);
    // Pfad1 did not exist yet when Pfad2 was set, so its reference became empty and stays so.
    EXPECT_EQ(store.GetVariable(QStringLiteral("Pfad2")), QStringLiteral("\\Test2"));
}

TEST_F(VariableStoreTest, LocalVariablesComeBeforeSystemAndEnvironment) {
    host.environment.variables.insert(QStringLiteral("NAME"), QStringLiteral("environment"));
    EXPECT_EQ(store.GetVariable(QStringLiteral("Name")), QStringLiteral("environment"));
    // A system value (last argument true) hides the environment value of the same name.
    store.SetVariable(QStringLiteral("Name"), QStringLiteral("system"), true);
    EXPECT_EQ(store.GetVariable(QStringLiteral("NAME")), QStringLiteral("system"));
    store.SetVariable(QStringLiteral("name"), QString(), false);
    // An empty local value is still found and hides the others.
    EXPECT_EQ(store.GetVariable(QStringLiteral("Name")), QString());
}

TEST_F(VariableStoreTest, SystemVariablesReachTheEnvironmentUnderTheirWrittenName) {
    store.SetVariable(QStringLiteral("Lokal1"), QStringLiteral("l"), false);
    // The value is expanded before it is stored and written to the environment.
    store.SetVariable(QStringLiteral("Sys1"), QStringLiteral("%Lokal1%s"), true);

    // The environment gets the name as written, "Sys1", while the store keys are upper case.
    EXPECT_EQ(host.environment.variables,
              (QMap<QString, QString>{{QStringLiteral("Sys1"), QStringLiteral("ls")}}));
    EXPECT_EQ(store.systemVariables.value(QStringLiteral("SYS1")), QStringLiteral("ls"));
    EXPECT_EQ(store.localVariables.value(QStringLiteral("LOKAL1")), QStringLiteral("l"));

    store.Clear();
    EXPECT_TRUE(store.systemVariables.isEmpty());
    // Clear empties the store but leaves the environment entry in place.
    EXPECT_EQ(host.environment.variables.value(QStringLiteral("Sys1")), QStringLiteral("ls"));
}

TEST_F(VariableStoreTest, EnvironmentValuesOfAThousandCharactersAreIgnored) {
    const QString longest(999, u'a');
    host.environment.variables.insert(QStringLiteral("FITS"), longest);
    host.environment.variables.insert(QStringLiteral("TOOLONG"), QString(1000, u'b'));

    EXPECT_EQ(store.GetVariable(QStringLiteral("FITS")), longest);
    EXPECT_EQ(store.GetVariable(QStringLiteral("TOOLONG")), std::nullopt);
    // A value of 1000 characters counts as undefined, so its reference expands to nothing.
    EXPECT_EQ(Expanded(QStringLiteral("[%TOOLONG%]")), QStringLiteral("[]"));
}

TEST_F(VariableStoreTest, ExpansionIntoItselfStopsAfterAThousandSubstitutions) {
    host.environment.variables.insert(QStringLiteral("X"), QStringLiteral("%X%a"));
    // Each substitution brings back "%X%", so the thousand allowed substitutions leave the
    // reference plus 1000 "a".
    EXPECT_EQ(Expanded(QStringLiteral("%X%")), QStringLiteral("%X%") + QString(1000, u'a'));
}

TEST_F(VariableStoreTest, UnknownReferencesDoNotCountAgainstTheBound) {
    QString text;
    for (int i = 0; i < 1500; ++i) {
        text += QStringLiteral("%Unknown%");
    }
    store.SetVariable(QStringLiteral("Known"), QStringLiteral("k"), false);
    // The 1500 unknown references are removed without using up the thousand substitutions, so
    // Known is still expanded.
    EXPECT_EQ(Expanded(text + QStringLiteral("%Known%")), QStringLiteral("k"));
}

constexpr qsizetype kMiB = 1024 * 1024;

// Each value refers twice to the one before: unbounded, V30 would hold 64 Gi characters.
class DoublingVariables : public VariableStoreTest {
protected:
    void SetUp() override {
        base::ClearLog();
        // V0 has 64 characters and each Vi is Vi-1 twice, so Vi would hold 64 * 2^i characters.
        // Even i are system variables.
        store.SetVariable(QStringLiteral("V0"), QString(64, u'x'), false);
        for (int i = 1; i <= 30; ++i) {
            store.SetVariable(QStringLiteral("V%1").arg(i), QStringLiteral("%V%1%%V%1%").arg(i - 1),
                              i % 2 == 0);
        }
    }
    // Cutting V15 to V30 in SetUp writes log lines, which are removed after each test.
    void TearDown() override { base::ClearLog(); }

    qsizetype SizeOf(int i) const {
        // An undefined variable gives size 0.
        return store.GetVariable(QStringLiteral("V%1").arg(i)).value_or(QString()).size();
    }
};

TEST_F(DoublingVariables, AreCutOnceTheyWouldGrowByMoreThanOneMebibyte) {
    // V14 is 64 * 2^14 = 1048576 characters, exactly one mebibyte, so it is not cut.
    EXPECT_EQ(SizeOf(14), kMiB);
    EXPECT_EQ(store.GetVariable(QStringLiteral("V14")), QString(kMiB, u'x'));
    for (int i = 15; i <= 30; ++i) {
        // The text "%V14%%V14%" has 10 characters and may grow by at most one mebibyte, so it is
        // cut at 1048586. Every later variable has the same 10-character text and is cut there
        // too.
        EXPECT_EQ(SizeOf(i), kMiB + 10) << "V" << i;
    }
    // V30 is a system variable, so the cut value also reaches the environment.
    EXPECT_EQ(host.environment.variables.value(QStringLiteral("V30")).size(), kMiB + 10);
    const QString log = base::logText();
    EXPECT_FALSE(log.contains(QStringLiteral("Variable V14:")));
    EXPECT_TRUE(
        log.startsWith(QStringLiteral("Variable V15: Wert nach 1048586 Zeichen abgeschnitten\r\n"
                                      "Variable V16: Wert nach 1048586 Zeichen abgeschnitten\r\n")))
        << log.left(200).toStdString();
    EXPECT_EQ(log.count(QStringLiteral("abgeschnitten")), 16);
}

struct BoundCase {
    const char* name;
    QString text;
    qsizetype expectedSize;
    const char16_t* loggedName; // nullptr: nothing is cut
};

class ExpansionBound : public DoublingVariables, public testing::WithParamInterface<BoundCase> {};

// The bound is on growth, so a large text with a short reference keeps all of itself.
TEST_P(ExpansionBound, CutsOnlyTextsThatWouldGrowByMoreThanOneMebibyte) {
    // SetUp's definitions already logged their cuts, so only this expansion's lines are checked.
    base::ClearLog();
    QString text = GetParam().text;
    store.ExpandVariables(text);
    EXPECT_EQ(text.size(), GetParam().expectedSize);
    const char16_t* loggedName = GetParam().loggedName;
    // The line names the variable whose substitution crossed the bound and the size the text was
    // cut to.
    EXPECT_EQ(base::logText(),
              loggedName ? QStringLiteral("Variable %1: Wert nach %2 Zeichen abgeschnitten\r\n")
                               .arg(QString::fromUtf16(loggedName))
                               .arg(GetParam().expectedSize)
                         : QString());
}

// "a\%V30%\%V30%\%V29%" is 19 characters; the first V30 would add more than a mebibyte, so the
// text ends at 19 + kMiB. 2 MiB of text plus "%V1%" grows by only 124, keeping 2 MiB + 128. 4096
// references to V10 (65536 characters each) pass the bound after a few substitutions and are cut
// at 5 * 4096 + kMiB.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpansionBound,
    testing::Values(
        BoundCase{"OneMebibyte", QStringLiteral("%V14%"), kMiB, nullptr},
        BoundCase{"ThreeLargeValues", QStringLiteral("a\\%V30%\\%V30%\\%V29%"), 19 + kMiB, u"V30"},
        BoundCase{"LargeTextShortReference", QString(2 * kMiB, u'h') + QStringLiteral("%V1%"),
                  2 * kMiB + 128, nullptr},
        BoundCase{"ManyShortReferences", QStringLiteral("%V10%").repeated(4096), 5 * 4096 + kMiB,
                  u"V10"}),
    [](const testing::TestParamInfo<BoundCase>& param) { return std::string(param.param.name); });

TEST_F(VariableStoreTest, EnumeratesOneKindInKeyOrder) {
    store.SetVariable(QStringLiteral("b"), QStringLiteral("2"), true);
    store.SetVariable(QStringLiteral("A"), QStringLiteral("1"), true);
    store.SetVariable(QStringLiteral("C"), QStringLiteral("3"), false);

    QStringList names;
    QStringList values;
    // Only the kind asked for is listed, so local C is absent. Names come back as the upper-case
    // keys in key order, so "b" is listed as "B" after "A".
    store.EnumerateVariables(true, names, values);
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(values, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

} // namespace
} // namespace morvek::config
