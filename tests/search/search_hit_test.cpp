/*
 * Checks CompareHits for each sort column, and that SortHitsByArea keeps equal hits in order. Each
 * OrderCase compares two hits both ways, so it also checks that swapping them flips the sign.
 * Letters fold only within ASCII: other characters compare by code, and a prefix sorts before a
 * longer text.
 */
#include "search_fixture.h"

#include <gtest/gtest.h>

namespace morvek::search {
namespace {

using namespace Qt::Literals::StringLiterals;

// Builds a page-file hit; file is the last argument but SearchHit's first field.
SearchHit Hit(const char16_t* area, const char16_t* treeText, const char16_t* value,
              const char16_t* file) {
    return {QString::fromUtf16(file), KindPageFile, QString::fromUtf16(area),
            QString::fromUtf16(treeText), QString::fromUtf16(value)};
}

struct OrderCase {
    const char* name;
    int column;
    SearchHit first;
    SearchHit second;
    int order; // sign of CompareHits(first, second)
};

class HitOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(HitOrder, FollowsTheColumnsFields) {
    const OrderCase& c = GetParam();
    // Only the sign is compared, since CompareHits may return any magnitude.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(CompareHits(c.first, c.second, c.column)), c.order);
    // Swapping the hits must flip the sign, and an order of 0 must stay 0.
    EXPECT_EQ(sign(CompareHits(c.second, c.first, c.column)), -c.order);
}

// ColumnArea compares area, then tree text, then value, never the file. ColumnTreeText starts at
// tree text. ColumnValue and ColumnFile look at their own field only, so apfel sorts before Birne
// because a and b compare folded.
INSTANTIATE_TEST_SUITE_P(
    SearchHit, HitOrder,
    testing::Values(
        OrderCase{"AreaFirst", ColumnArea, Hit(u"a", u"z", u"z", u"z"), Hit(u"B", u"a", u"a", u"a"),
                  -1},
        OrderCase{"AreaThenTreeText", ColumnArea, Hit(u"a", u"B", u"a", u"a"),
                  Hit(u"A", u"b", u"C", u"a"), -1},
        OrderCase{"AreaTreeTextThenValue", ColumnArea, Hit(u"a", u"b", u"C", u"a"),
                  Hit(u"A", u"B", u"d", u"0"), -1},
        OrderCase{"AreaIgnoresTheFile", ColumnArea, Hit(u"a", u"b", u"c", u"1"),
                  Hit(u"A", u"B", u"C", u"2"), 0},
        OrderCase{"TreeTextThenValue", ColumnTreeText, Hit(u"z", u"b", u"a", u"z"),
                  Hit(u"a", u"B", u"b", u"a"), -1},
        OrderCase{"ValueOnly", ColumnValue, Hit(u"z", u"z", u"apfel", u"z"),
                  Hit(u"a", u"a", u"Birne", u"a"), -1},
        OrderCase{"FileOnly", ColumnFile, Hit(u"z", u"z", u"z", u"a.xml"),
                  Hit(u"a", u"a", u"a", u"B.xml"), -1},
        // Only ASCII letters fold: Ä (U+00C4) sorts after every ASCII letter, ä after Ä.
        OrderCase{"UmlautsByCharacter", ColumnValue, Hit(u"", u"", u"Ä", u""),
                  Hit(u"", u"", u"ä", u""), -1},
        OrderCase{"UmlautAfterZ", ColumnValue, Hit(u"", u"", u"z", u""), Hit(u"", u"", u"Ä", u""),
                  -1},
        OrderCase{"PrefixFirst", ColumnValue, Hit(u"", u"", u"Preis", u""),
                  Hit(u"", u"", u"preisliste", u""), -1}),
    [](const testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

TEST(SortHitsByArea, KeepsTheOrderOfEqualHits) {
    std::vector<SearchHit> hits{Hit(u"b", u"", u"", u"1"), Hit(u"A", u"x", u"v", u"2"),
                                Hit(u"a", u"X", u"V", u"3")};
    // Hits 2 and 3 differ only in case, so they compare equal by area and must keep their input
    // order; b sorts after both.
    SortHitsByArea(hits);
    EXPECT_EQ(hits[0].file, u"2"_s);
    EXPECT_EQ(hits[1].file, u"3"_s);
    EXPECT_EQ(hits[2].file, u"1"_s);
}

} // namespace
} // namespace morvek::search
