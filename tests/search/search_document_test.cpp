/*
 * Checks that CMorvekDoc holds the search cache. A cache built from the document's
 * MakeSearchSources after opening the fixture portal matches the fixture build. Clearing it,
 * starting a new document or opening another portal each leave it empty. The fixture builds on the
 * test thread and stores the result through the SearchCache reference.
 */
#include "app/converting_frame.h"
#include "app/morvek_doc.h"
#include "search_fixture.h"
#include "support/fake_host.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::search {
namespace {

using namespace Qt::Literals::StringLiterals;

// The document owns the cache: every reset of the document empties it.
class DocumentCache : public testing::Test {
protected:
    // document is declared after context and frame and takes both in its initializer, so they
    // exist before it; the frame gets its document pointer here.
    DocumentCache() {
        context.tempFolder = temp.path() + u'/';
        frame.document = &document;
    }

    void OpenAndBuild() {
        ASSERT_TRUE(document.OnOpenDocument(test::FixturePath("search/Start.xml")));
        document.SearchCache() = test::BuildOnThisThread(document.MakeSearchSources());
    }

    test::FakeHost host;
    QTemporaryDir temp;
    config::CStartContext context;
    app::ConvertingFrame frame;
    app::CMorvekDoc document{context, frame};
};

TEST_F(DocumentCache, IsBuiltFromTheOpenedPortal) {
    OpenAndBuild();
    // Ten entries, as in the build from FixtureSources.
    EXPECT_EQ(document.SearchCache().size(), 10);
    EXPECT_EQ(FindHits(document.SearchCache(), u"nur intern"_s).size(), 1u);
}

TEST_F(DocumentCache, IsEmptiedByClearSearchCacheAndEveryReset) {
    using Reset = void (*)(app::CMorvekDoc&);
    const std::vector<Reset> resets{
        [](app::CMorvekDoc& doc) { doc.ClearSearchCache(); },
        [](app::CMorvekDoc& doc) { doc.OnNewDocument(); },
        [](app::CMorvekDoc& doc) { doc.OnOpenDocument(test::FixturePath("window/Start.xml")); },
    };
    // Each reset starts from a freshly opened and built document, so an empty cache afterwards
    // comes from that reset alone.
    for (const Reset reset : resets) {
        OpenAndBuild();
        ASSERT_FALSE(document.SearchCache().isEmpty());
        reset(document);
        EXPECT_TRUE(document.SearchCache().isEmpty());
    }
}

} // namespace
} // namespace morvek::search
