/*
 * Opens the document on 150 rounds of random tag soup as start, global and tree files. After each
 * open it switches through every tab and activates, marks and fetches the tooltip of every item,
 * including indices just outside the valid range. The soup generator has a fixed seed, so every
 * run sees the same files. A recording frame stubs the view and only keeps the current page file
 * at each initial update, so the last check is that at least one page was requested. Every 25th
 * round also resets the document.
 */
#include "app/document_frame.h"
#include "app/morvek_doc.h"
#include "config/memory_tree.h"
#include "config/navigation.h"
#include "pagegen/style_colour.h"
#include "support/fake_host.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <random>

namespace morvek::app {
namespace {

using namespace Qt::Literals::StringLiterals;

class RecordingFrame final : public DocumentFrame {
public:
    // Records the document's current page file on each initial update; `document` must be set
    // before the first open.
    void InitialUpdateFrame() override { requests.append(document->CurrentPageFile()); }
    void ShowBlankPage() override {}
    config::AreaBar& GetAreaBar() override { return areaBar; }
    config::StatisticsFileTarget* GetStatisticsRecorder() override { return nullptr; }
    const pagegen::StyleColourProvider& GetStyleColour() const override { return look; }

    CMorvekDoc* document = nullptr; // set once the document exists
    config::MemoryAreaBar areaBar;
    pagegen::DefaultLookColour look;
    QStringList requests;
};

using Names = std::initializer_list<const char*>;

// Element names the generator may use for each file kind; a piece of soup may close or open any of
// them.
const Names kStartNames{"XML", "GLOBAL", "BEREICH", "NAME", "ICON", "TREE"};
const Names kTreeNames{"XML", "NAVIGATION", "ITEM", "TEXT", "ICON", "EBENE", "TOOLTIP", "DATEI"};
const Names kGlobalNames{"XML",    "EXT",    "ENVIRONMENT", "LOKAL",
                         "SYSTEM", "RECHTE", "STATISTIK",   "DATEI"};

// Tag soup of a file kind's elements: conditions with and without their rights, values of
// every shape, tags that are never closed, and now and then an element of another kind.
class SoupWriter final {
public:
    explicit SoupWriter(unsigned seed) : random(seed) {}

    // Starts from `fixed`, so each file holds at least a valid skeleton. It then appends 0 to 59
    // random pieces, with a CRLF after roughly one piece in three.
    QByteArray File(const QByteArray& fixed, Names names, bool conditions) {
        QByteArray text = fixed;
        const int pieces = Pick(60);
        for (int i = 0; i < pieces; ++i) {
            text += Piece(names, conditions);
            if (Pick(3) == 0) {
                text += "\r\n";
            }
        }
        return text;
    }

private:
    // Uniform integer from 0 to count-1; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    template <typename List>
    const char* Any(const List& list) {
        return *(list.begin() + Pick(static_cast<int>(list.size())));
    }

    QByteArray Piece(Names names, bool conditions) {
        // Values at and past small edges, blanks, lists, variable references and 2147483648, which
        // is one past the largest 32-bit int.
        static constexpr std::array<const char*, 16> kValues{"0",
                                                             "1",
                                                             "2",
                                                             "98",
                                                             "99",
                                                             "-1",
                                                             "-7",
                                                             "250",
                                                             "  ",
                                                             "16,15",
                                                             ",",
                                                             "a = b, c = %a%\\d,",
                                                             "R = TESTER|C:,",
                                                             "%ZORV_Root%\\Seite.xml",
                                                             "pdf;;doc, ,x",
                                                             "2147483648"};
        // Kind 0 gives an element of no listed kind. With conditions, kinds 1 to 19 open an IF or
        // IFNOT and 20 to 29 close one. Kinds up to 39 open a LOKAL section, kinds up to 99 close
        // a listed element, and the rest open one followed by a value. Without conditions, kinds 1
        // to 39 all give LOKAL.
        const int kind = Pick(200);
        if (kind == 0) {
            return "<SEITE>";
        }
        if (conditions && kind < 20) {
            // Odd kinds open IF and even kinds IFNOT. When kind%4 is below 2 the right is R alone,
            // otherwise the list Fehlt|R; for example, kind 13 gives <IF RECHT="R">.
            return QByteArray(kind % 2 ? "<IF" : "<IFNOT") + " RECHT=\"" +
                   (kind % 4 < 2 ? "R" : "Fehlt|R") + "\">";
        }
        if (conditions && kind < 30) {
            return kind % 2 ? "</IF>" : "</IFNOT>";
        }
        if (kind < 40) {
            // Odd kinds name the standard section, even kinds give an empty name.
            return QByteArray("<LOKAL name=\"") + (kind % 2 ? "standard" : "") + "\">";
        }
        if (kind < 100) {
            return "</" + QByteArray(Any(names)) + ">";
        }
        return "<" + QByteArray(Any(names)) + ">" + Any(kValues);
    }

    std::mt19937 random;
};

void WalkEveryItem(CMorvekDoc& document) {
    config::CAreaCollection& areas = document.Portal().areas;
    // Runs from -1 to two past the last area index, so tab indices on both sides of the valid
    // range are switched to as well.
    for (int tab = -1; tab <= static_cast<int>(areas.trees.size()) + 1; ++tab) {
        document.OnAreaTabChanged(tab);
    }
    for (const auto& area : areas.trees) {
        // Indices -1 and size() are out of range and are passed together with kNoTreeItem as the
        // handle.
        for (qsizetype i = -1; i <= static_cast<qsizetype>(area->items.size()); ++i) {
            const bool inRange = i >= 0 && i < static_cast<qsizetype>(area->items.size());
            const config::TreeItemHandle handle =
                inRange ? area->items[static_cast<size_t>(i)]->treeHandle : config::kNoTreeItem;
            config::ActivateItem(*area, handle, i, document);
            config::MarkItem(*area, handle);
            config::ItemTooltip(areas, *area, i, 8);
        }
    }
}

TEST(PortalRobustnessTest, AnyStartGlobalAndTreeFileContentIsSurvived) {
    test::FakeHost host;
    test::TempFiles files;
    QTemporaryDir temp;
    config::CStartContext context;
    context.tempFolder = temp.path() + u'/';
    RecordingFrame frame;
    CMorvekDoc document(context, frame);
    frame.document = &document;
    // A fixed seed makes the 150 rounds the same on every run.
    SoupWriter soup(20261211);
    for (int round = 0; round < 150; ++round) {
        // The global skeleton defines the right R, which the conditions in the tree and start soup
        // refer to.
        files.Write(u"Global.xml"_s,
                    soup.File("<RECHTE>R = TESTER,</RECHTE>\r\n", kGlobalNames, false));
        files.Write(u"Baum.xml"_s,
                    soup.File("<ITEM><EBENE>0</EBENE><DATEI>Seite.xml</DATEI></ITEM>\r\n",
                              kTreeNames, true));
        // The start file is written last, after the files its skeleton names through %ZORV_Root%.
        const QString start = files.Write(
            u"Start.xml"_s, soup.File("<GLOBAL>%ZORV_Root%\\Global.xml</GLOBAL>\r\n"
                                      "<BEREICH><TREE>%ZORV_Root%\\Baum.xml</TREE></BEREICH>\r\n",
                                      kStartNames, true));
        // The open must report success whatever the parts contain.
        ASSERT_TRUE(document.OnOpenDocument(start));
        WalkEveryItem(document);
        if (round % 25 == 0) {
            // Runs after rounds 0, 25, 50, 75, 100 and 125, so later opens also start from a new
            // document.
            document.OnNewDocument();
        }
    }
    // At least one open got as far as an initial update of the frame.
    EXPECT_FALSE(frame.requests.isEmpty());
}

} // namespace
} // namespace morvek::app
