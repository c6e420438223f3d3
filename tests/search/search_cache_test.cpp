/*
 * Checks how BuildSearchCache turns the fixture portal into a flat list of entries, and how
 * FindHits searches that list. The first tests compare each entry's kind, file, area and tree text
 * through EntryHead and Heads, then the values each entry keeps. They also watch the progress
 * object for counts, read indices and cancelling. The SearchHits cases build the cache once per
 * case and compare the hits for one term with a table of rows, leaving the file out. The last test
 * shows that the cache is a snapshot: an edited page only shows up after a new build.
 */
#include "search_fixture.h"
#include "support/fake_host.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace morvek::search {
namespace {

using namespace Qt::Literals::StringLiterals;

// Joins with a backslash, the separator the expected list uses for every file except the start
// file; PortalSources builds the global file path the same way.
QString InRoot(const QString& name) {
    return test::SearchRoot() + u'\\' + name;
}

// The parts of a cache entry that tell where it came from. Its values are left out here and
// checked on their own in KeepsTheTrimmedNonEmptyValuesOfEveryElement. The defaulted == lets
// EXPECT_EQ compare whole vectors.
struct EntryHead {
    int kind;
    QString file;
    QString area;
    QString treeText;
    bool operator==(const EntryHead&) const = default;
};

// Lets googletest print a differing EntryHead as {kind, "file", "area", "treeText"} instead of raw
// bytes.
void PrintTo(const EntryHead& head, std::ostream* os) {
    *os << '{' << head.kind << ", \"" << head.file.toStdString() << "\", \""
        << head.area.toStdString() << "\", \"" << head.treeText.toStdString() << "\"}";
}

// Keeps cache order, so comparing the result also checks the order in which the build added
// entries.
std::vector<EntryHead> Heads(const CSuchenDataArray& cache) {
    std::vector<EntryHead> heads;
    for (const auto& entry : cache) {
        heads.push_back({entry->kind, entry->file, entry->area, entry->treeText});
    }
    return heads;
}

class SearchCache : public testing::Test {
protected:
    test::FakeHost host;
};

// An area inside an IF the user does not hold is read as well; an item without page and a
// missing page give entries without values; a page named by two areas is read for both.
TEST_F(SearchCache, HoldsEveryFileInReadingOrder) {
    CSuchenDataArray cache;
    test::RecordingProgress progress;
    // The cancel test shows that a cancelled build returns false; nothing cancels here, so true is
    // expected, and the comparisons below need the full build.
    ASSERT_TRUE(BuildSearchCache(test::FixtureSources(), cache, progress));
    // Ten entries: the start file, the global file, the two tree files, then six page items.
    // "Gruppe" has an empty file, so an item without a page still gets an entry. Preise.xml
    // appears once under each area, each time with that area's tree text.
    const std::vector<EntryHead> expected{
        {KindStartFile, test::SearchRoot() + u"/Start.xml"_s, {}, {}},
        {KindGlobalFile, InRoot(u"Global.xml"_s), {}, {}},
        {KindTreeFile, InRoot(u"BaumA.xml"_s), u"Allgemein"_s, {}},
        {KindTreeFile, InRoot(u"BaumB.xml"_s), u"Verwaltung"_s, {}},
        {KindPageFile, InRoot(u"Willkommen.xml"_s), u"Allgemein"_s, u"Willkommen"_s},
        {KindPageFile, {}, u"Allgemein"_s, u"Gruppe"_s},
        {KindPageFile, InRoot(u"Preise.xml"_s), u"Allgemein"_s, u"Preise"_s},
        {KindPageFile, InRoot(u"Fehlt.xml"_s), u"Allgemein"_s, u"Verschwunden"_s},
        {KindPageFile, InRoot(u"Intern.xml"_s), u"Verwaltung"_s, u"Intern"_s},
        {KindPageFile, InRoot(u"Preise.xml"_s), u"Verwaltung"_s, u"Preise intern"_s},
    };
    EXPECT_EQ(Heads(cache), expected);
    // Six items are counted and reported read as indices 0 to 5, the same number as the page
    // entries above; the four start, global and tree entries are not among them.
    EXPECT_EQ(progress.counted, 6);
    EXPECT_EQ(progress.read, (std::vector<qsizetype>{0, 1, 2, 3, 4, 5}));
    // Neither the missing Fehlt.xml nor any other file leads to a message.
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

TEST_F(SearchCache, KeepsTheTrimmedNonEmptyValuesOfEveryElement) {
    const CSuchenDataArray cache = test::BuildOnThisThread(test::FixtureSources());
    ASSERT_EQ(cache.size(), 10);
    // Entry 6 is Preise.xml under Allgemein. It keeps two texts; the second holds the term twice.
    EXPECT_EQ(cache[6].values,
              (QStringList{u"Preisliste"_s, u"Die Preisliste ersetzt die alte Preisliste."_s}));
    // Entry 5 is the item without a page and entry 7 the missing Fehlt.xml; neither keeps any
    // value.
    EXPECT_TRUE(cache[5].values.isEmpty());
    EXPECT_TRUE(cache[7].values.isEmpty());
    // Entry 8 (Intern.xml) ends with a value of exactly 255 characters, 250 x plus GRENZ; the hit
    // cases below depend on that length.
    EXPECT_EQ(cache[8].values.last(), QString(250, u'x') + u"GRENZ"_s);
    // The start file keeps its own texts too, among them the area name Verwaltung.
    EXPECT_TRUE(cache[0].values.contains(u"Verwaltung"_s));
}

TEST_F(SearchCache, AStartFileThatCannotBeReadLeavesTheGlobalFile) {
    SearchSources sources = test::FixtureSources();
    // Fehlt.xml does not exist in the fixture folder, so the start file cannot be read.
    sources.startFile = test::SearchRoot() + u"/Fehlt.xml"_s;
    const CSuchenDataArray cache = test::BuildOnThisThread(sources);
    // Without a start file no tree or page entry appears, but the global file is still read, and
    // the failure is not reported as a message.
    EXPECT_EQ(Heads(cache),
              (std::vector<EntryHead>{{KindGlobalFile, InRoot(u"Global.xml"_s), {}, {}}}));
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

TEST_F(SearchCache, ACancelledBuildStopsBeforeTheNextFile) {
    CSuchenDataArray cache;
    test::RecordingProgress progress;
    // RecordingProgress sets its cancelled flag inside the ItemRead call that brings the count of
    // reads to 2.
    progress.cancelAfter = 2;
    EXPECT_FALSE(BuildSearchCache(test::FixtureSources(), cache, progress));
    // No third ItemRead: the build stops before the next item once Cancelled is true.
    EXPECT_EQ(progress.read, (std::vector<qsizetype>{0, 1}));
    // Six entries remain, which is the four non-page entries of the full list plus the two page
    // items read.
    EXPECT_EQ(cache.size(), 6);
}

// One expected hit as char16_t literals, so cases can be written inline. There is no file field
// because the test clears the file in every hit.
struct HitRow {
    int kind;
    const char16_t* area;
    const char16_t* treeText;
    const char16_t* value;
};

struct HitCase {
    const char* name;
    const char16_t* term;
    std::vector<HitRow> rows;
};

// Parameterised over HitCase but derived from SearchCache, so each case gets its own FakeHost.
class SearchHits : public SearchCache, public testing::WithParamInterface<HitCase> {};

TEST_P(SearchHits, AreTheValuesThatHoldTheTerm) {
    const CSuchenDataArray cache = test::BuildOnThisThread(test::FixtureSources());
    std::vector<SearchHit> hits = FindHits(cache, QString::fromUtf16(GetParam().term));
    std::vector<SearchHit> expected;
    for (const HitRow& row : GetParam().rows) {
        // The leading {} is SearchHit's file, which is compared empty.
        expected.push_back({{},
                            row.kind,
                            QString::fromUtf16(row.area),
                            QString::fromUtf16(row.treeText),
                            QString::fromUtf16(row.value)});
    }
    // Files are absolute fixture paths; clearing them keeps the table independent of where the
    // fixture folder lies.
    for (SearchHit& hit : hits) {
        hit.file.clear();
    }
    EXPECT_EQ(hits, expected);
}

// 255 characters, the same value that cache[8] keeps.
const std::u16string kLongValue = std::u16string(250, u'x') + u"GRENZ";

// Only ASCII letters fold: köln finds Köln, köln and KöLN, and KÖLN finds only KÖLN. A hit must
// lie inside one value. A trailing space never matches because values are trimmed, a term running
// one character past "mitte," finds nothing, and grenze would need a 256th character. Each value
// holding the term is one row, however often it holds it.
INSTANTIATE_TEST_SUITE_P(
    SearchCache, SearchHits,
    testing::Values(
        // Only a to z fold: köln finds KöLN but not KÖLN.
        HitCase{"AsciiFolding",
                u"köln",
                {{KindGlobalFile, u"", u"", u"Zentrale = Köln Mitte,"},
                 {KindPageFile, u"Allgemein", u"Willkommen", u"Willkommen in köln"},
                 {KindPageFile, u"Allgemein", u"Willkommen", u"Zentrale KöLN"}}},
        HitCase{"UmlautMatchesOnlyItself",
                u"KÖLN",
                {{KindPageFile, u"Allgemein", u"Willkommen", u"Filiale KÖLN"}}},
        // Twice in one value is one row, two elements are two rows, each area its rows.
        HitCase{"PageOfTwoAreas",
                u"preisliste",
                {{KindPageFile, u"Allgemein", u"Preise", u"Preisliste"},
                 {KindPageFile, u"Allgemein", u"Preise",
                  u"Die Preisliste ersetzt die alte Preisliste."},
                 {KindPageFile, u"Verwaltung", u"Preise intern", u"Preisliste"},
                 {KindPageFile, u"Verwaltung", u"Preise intern",
                  u"Die Preisliste ersetzt die alte Preisliste."}}},
        HitCase{"AreaInsideAnIfTheUserDoesNotHold",
                u"nur intern",
                {{KindPageFile, u"Verwaltung", u"Intern", u"Nur intern"}}},
        HitCase{"WithinTheFirst255Characters",
                u"grenz",
                {{KindPageFile, u"Verwaltung", u"Intern", kLongValue.c_str()}}},
        HitCase{"BeyondThe255thCharacter", u"grenze", {}},
        HitCase{
            "TwoSpaces", u"  ", {{KindPageFile, u"Verwaltung", u"Intern", u"zwei  Leerzeichen"}}},
        HitCase{"TrailingSpaceOnlyInsideAValue", u"leerzeichen ", {}},
        HitCase{
            "NotInAttributes", u"admin", {{KindGlobalFile, u"", u"", u"ADMIN = MUELLER|SCHMIDT,"}}},
        HitCase{"NoValueEndsInAHit", u"mitte,\xFFFF", {}}),
    [](const testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(SearchCache, AFileEditedAfterTheBuildIsFoundAsItWasUntilTheCacheIsBuiltAgain) {
    test::TempFiles files;
    // Writing Start.xml only creates the temporary folder; the fixture files are copied in next.
    const QString folder = QFileInfo(files.Write(u"Start.xml"_s, "<XML></XML>\n")).path();
    for (const char* name : {"Start.xml", "Global.xml", "BaumA.xml", "Willkommen.xml"}) {
        // QFile::copy does not overwrite an existing file, so the written Start.xml has to be
        // removed first.
        QFile::remove(folder + u'/' + QString::fromLatin1(name));
        QFile::copy(test::FixturePath("search/") + QString::fromLatin1(name),
                    folder + u'/' + QString::fromLatin1(name));
    }
    const SearchSources sources = test::PortalSources(folder);
    CSuchenDataArray cache = test::BuildOnThisThread(sources);
    // The page now holds only "Neu in Bonn", while the cache built before still has the old texts.
    files.Write(u"Willkommen.xml"_s, "<XML><SEITE><TEXT>Neu in Bonn</TEXT></SEITE></XML>\n");
    EXPECT_EQ(FindHits(cache, u"bonn"_s).size(), 0u);
    EXPECT_EQ(FindHits(cache, u"in köln"_s).size(), 1u);
    cache.clear();
    // Clearing and building again reads the edited page, so the two searches swap their counts.
    cache = test::BuildOnThisThread(sources);
    EXPECT_EQ(FindHits(cache, u"bonn"_s).size(), 1u);
    EXPECT_EQ(FindHits(cache, u"in köln"_s).size(), 0u);
}

} // namespace
} // namespace morvek::search
