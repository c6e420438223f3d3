/*
 * Tests CRightsTable, which maps right names to member lists. A right is held when the start
 * context's server name, user name or drive-type name is among its members. EnterIf and EnterIfNot
 * take a tag-record array and the index just after an opening IF or IFNOT record. They return that
 * same index when the section is used, or the index after its matching closing tag when it is
 * skipped. Records builds such arrays from short Tag lists. The fixture sets up a context started
 * from a CD on drive C: by USER1, along with five rights.
 */
#include "config/rights_table.h"
#include "xml/tag_id.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace morvek::config {
namespace {

using xml::TAG_IF;
using xml::TAG_IFNOT;
using xml::TAG_TEXT;

// One tag record: its tag id, whether it opens or closes, and an optional RECHT value.
struct Tag {
    xml::TagId id;
    bool isOpen;
    const char16_t* recht = nullptr; // no attribute when null
};

xml::CTagDataArray Records(std::initializer_list<Tag> tags) {
    xml::CTagDataArray records;
    for (const Tag& tag : tags) {
        // Append adds the record and returns a reference to it, so the attribute lands on that
        // record.
        xml::CTagData& record = records.Append(tag.id, tag.isOpen);
        if (tag.recht) {
            record.attributes.insert(QStringLiteral("RECHT"), QString::fromUtf16(tag.recht));
        }
    }
    return records;
}

// Started from a CD on the local drive C: by USER1.
class RightsTableTest : public testing::Test {
protected:
    // The table reads context when it is asked, not when it is built: tests that change context
    // afterwards see different answers.
    RightsTableTest() {
        context.serverName = QStringLiteral("C:");
        context.userName = QStringLiteral("USER1");
        context.driveTypeName = QStringLiteral("CDROM");
        rights.AddRight(QStringLiteral("CD"), QStringLiteral("CDROM"));
        rights.AddRight(QStringLiteral("LokalC"), QStringLiteral("C:"));
        // Members are trimmed, so " Admin2" matches, and right names match in any case, as
        // "LOKALC" and "admins" show.
        rights.AddRight(QStringLiteral("Admins"), QStringLiteral("user1| Admin2"));
        rights.AddRight(QStringLiteral("Other"), QStringLiteral("BOB|REMOVABLE|SERVER1"));
        rights.AddRight(QStringLiteral("Nobody"), QString());
    }

    CStartContext context;
    // Declared after context so that context exists when the table is constructed from it.
    CRightsTable rights{context};
};

TEST_F(RightsTableTest, RightIsHeldThroughServerUserOrDriveType) {
    EXPECT_TRUE(rights.HasRight(QStringLiteral("CD")));
    EXPECT_TRUE(rights.HasRight(QStringLiteral("LOKALC")));
    EXPECT_TRUE(rights.HasRight(QStringLiteral("admins")));
    EXPECT_FALSE(rights.HasRight(QStringLiteral("Other")));
    EXPECT_FALSE(rights.HasRight(QStringLiteral("Nobody")));
    EXPECT_FALSE(rights.HasRight(QStringLiteral("Undefined")));
}

TEST_F(RightsTableTest, MembersAreStoredInUpperCase) {
    context.userName = QStringLiteral("ADMIN2");
    context.driveTypeName.clear();
    EXPECT_TRUE(rights.HasRight(QStringLiteral("Admins")));
    context.userName = QStringLiteral("admin2");
    // Stored members are upper case, but the context value is compared as it stands, so "admin2"
    // does not match.
    EXPECT_FALSE(rights.HasRight(QStringLiteral("Admins")));
}

TEST_F(RightsTableTest, SecondDefinitionReplacesTheFirst) {
    // The first definition is replaced even though the name differs in case.
    rights.AddRight(QStringLiteral("cd"), QStringLiteral("RAMDISK"));
    EXPECT_FALSE(rights.HasRight(QStringLiteral("CD")));
    rights.AddRight(QStringLiteral("CD"), QStringLiteral("RAMDISK|USER1"));
    EXPECT_TRUE(rights.HasRight(QStringLiteral("CD")));
}

TEST_F(RightsTableTest, MemberListEndsAtTheFirstBlankMember) {
    // Runs of "|" count as one separator, but the blank member " " ends the list, so USER1 after
    // it is never stored.
    rights.AddRight(QStringLiteral("Cut"), QStringLiteral("||BOB| |USER1"));
    EXPECT_FALSE(rights.HasRight(QStringLiteral("Cut")));
    rights.AddRight(QStringLiteral("Runs"), QStringLiteral("||BOB|||USER1|"));
    EXPECT_TRUE(rights.HasRight(QStringLiteral("Runs")));
}

TEST_F(RightsTableTest, ClearForgetsEveryRight) {
    rights.Clear();
    EXPECT_FALSE(rights.HasRight(QStringLiteral("CD")));
}

struct ConditionCase {
    xml::TagId tagId;
    const char16_t* recht;
    bool used;
};

class ConditionTest : public RightsTableTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, SectionIsUsedOrSkipped) {
    const ConditionCase& c = GetParam();
    const xml::CTagDataArray records =
        Records({{c.tagId, true, c.recht}, {TAG_TEXT, true}, {c.tagId, false}, {TAG_TEXT, true}});
    const qsizetype next =
        c.tagId == TAG_IF ? rights.EnterIf(records, 1) : rights.EnterIfNot(records, 1);
    // A used section continues at 1; a skipped one continues at 3, just past its closing tag.
    EXPECT_EQ(next, c.used ? 1 : 3);
}

// A missing or empty RECHT fails IF and satisfies IFNOT. A list is met when any of its rights is
// held, and undefined rights are not held. A leading "|" is skipped, while a blank item ends the
// list, so CD in "Other| |CD" is never checked.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConditionTest,
    testing::Values(
        ConditionCase{TAG_IF, nullptr, false}, ConditionCase{TAG_IF, u"", false},
        ConditionCase{TAG_IF, u"CD", true}, ConditionCase{TAG_IF, u"cd", true},
        ConditionCase{TAG_IF, u"Other", false}, ConditionCase{TAG_IF, u"Other|Admins", true},
        ConditionCase{TAG_IF, u"Undefined|Other|LokalC", true}, ConditionCase{TAG_IF, u"|CD", true},
        ConditionCase{TAG_IF, u"Other| |CD", false}, ConditionCase{TAG_IF, u"Undefined", false},
        ConditionCase{TAG_IFNOT, nullptr, true}, ConditionCase{TAG_IFNOT, u"", true},
        ConditionCase{TAG_IFNOT, u"Other|Undefined", true},
        ConditionCase{TAG_IFNOT, u"Other|CD", false}, ConditionCase{TAG_IFNOT, u"cd", false}));

TEST_F(RightsTableTest, SkippedIfSkipsEverythingInsideUpToItsOwnClosingTag) {
    const xml::CTagDataArray records = Records({
        {TAG_IF, true, u"Other"},
        {TAG_IF, true, u"CD"},
        {TAG_TEXT, true},
        {TAG_IF, false},
        {TAG_IFNOT, true},
        {TAG_IF, false},
        {TAG_TEXT, true},
    });
    // Skipping counts only IF tags: the inner IF at 1 raises the depth and its close at 3 lowers
    // it. The IFNOT at 4 is ignored, and the close at 5 ends the outer section, giving 6.
    EXPECT_EQ(rights.EnterIf(records, 1), 6);
}

TEST_F(RightsTableTest, UsedSectionEvaluatesInnerConditionsWhenMet) {
    const xml::CTagDataArray records = Records({
        {TAG_IF, true, u"CD"},
        {TAG_IF, true, u"Other"},
        {TAG_TEXT, true},
        {TAG_IF, false},
        {TAG_TEXT, true},
        {TAG_IF, false},
    });
    // The outer condition is met, so the records inside are read. The inner IF is then decided on
    // its own and, failing, skips past its close at index 3.
    EXPECT_EQ(rights.EnterIf(records, 1), 1);
    EXPECT_EQ(rights.EnterIf(records, 2), 4);
}

TEST_F(RightsTableTest, SkippedIfNotCountsOnlyIfNotTags) {
    const xml::CTagDataArray records = Records({
        {TAG_IFNOT, true, u"CD"},
        {TAG_IF, true, u"Other"},
        {TAG_IFNOT, true},
        {TAG_IFNOT, false},
        {TAG_TEXT, true},
        {TAG_IFNOT, false},
        {TAG_IF, false},
        {TAG_TEXT, true},
    });
    // The IF tags at 1 and 6 are ignored. The IFNOT at 2 and its close at 3 pair up, so the close
    // at 5 ends the section, giving 6.
    EXPECT_EQ(rights.EnterIfNot(records, 1), 6);
}

TEST_F(RightsTableTest, MissingClosingTagSkipsToTheEnd) {
    const xml::CTagDataArray ifNot =
        Records({{TAG_IFNOT, true, u"CD"}, {TAG_TEXT, true}, {TAG_IF, false}, {TAG_TEXT, true}});
    // With no matching close, the result is the record count. The closing IF does not end an IFNOT
    // section.
    EXPECT_EQ(rights.EnterIfNot(ifNot, 1), 4);
    const xml::CTagDataArray ifRecords = Records({{TAG_IF, true, u"Other"}, {TAG_TEXT, true}});
    EXPECT_EQ(rights.EnterIf(ifRecords, 1), 2);
    const xml::CTagDataArray lastRecord = Records({{TAG_IF, true, u"Other"}});
    // The start index already equals the size of the one-record array, so 1 comes back.
    EXPECT_EQ(rights.EnterIf(lastRecord, 1), 1);
}

} // namespace
} // namespace morvek::config
