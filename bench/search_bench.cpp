// The search cache on a generated portal of 2,000 page files (about 20 MB), measured in the
// same run against baselines:
//  - building the cache / reading every file of the portal once with the tag reader that the
//    build uses (ReadTagFile with the file's tag table);
//  - one search over the built cache / QStringView::indexOf over one buffer that holds the same
//    upper-cased values, for the same term; "bytes_per_second" is the search's speed in bytes
//    of values (two per character).
// The "ratio" counter is the figure; times are per iteration.

#include "base/ascii.h"
#include "ratio.h"
#include "search/cache_builder.h"
#include "search/search_hit.h"
#include "search/suchen_data.h"
#include "xml/tag_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using morvek::bench::Seconds;
using namespace morvek;

constexpr int kAreas = 4;
constexpr int kPagesPerArea = 500;
constexpr int kLinesPerPage = 80;
const QString kTerm = QStringLiteral("suchziel");

const std::array<const char*, 16> kWords{
    "Anlage",  "Bericht", "Dienst",  "Formular", "Gebäude",  "Handbuch", "Kosten",  "Leitung",
    "Messung", "Netz",    "Ordnung", "Prüfung",  "Rechnung", "Schulung", "Technik", "Vorlage"};

// A line of text of about 110 characters, different on every page and line.
QByteArray TextLine(int page, int line) {
    QByteArray text;
    unsigned seed = static_cast<unsigned>(page * 7919 + line * 104729);
    while (text.size() < 110) {
        seed = seed * 1103515245u + 12345u;
        text += QByteArray(kWords[(seed >> 16) % kWords.size()]).toLower() + ' ';
        text += QByteArray::number((seed >> 8) % 1000) + ' ';
    }
    if (page % 100 == 0 && line == kLinesPerPage / 2) {
        text += "Suchziel";
    }
    return text;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

// The portal: a start file, a global file, one tree per area and 500 pages per tree.
class Portal {
public:
    Portal() {
        const QString root = dir.path();
        QByteArray start = "<XML>\n<GLOBAL>%ZORV_Root%\\Global.xml</GLOBAL>\n";
        for (int area = 0; area < kAreas; ++area) {
            const QByteArray number = QByteArray::number(area);
            start += "<BEREICH><NAME>Bereich " + number + "</NAME><TREE>%ZORV_Root%\\Baum" +
                     number + ".xml</TREE></BEREICH>\n";
            QByteArray tree = "<XML>\n<NAVIGATION>\n";
            for (int i = 0; i < kPagesPerArea; ++i) {
                const QByteArray page = QByteArray::number(area * kPagesPerArea + i);
                tree += "<ITEM><TEXT>Seite " + page + "</TEXT><EBENE>0</EBENE><DATEI>" +
                        "%ZORV_Root%\\Seite" + page + ".xml</DATEI></ITEM>\n";
                WritePage(area * kPagesPerArea + i);
            }
            WriteFile(root + QStringLiteral("/Baum%1.xml").arg(area),
                      tree + "</NAVIGATION>\n</XML>\n");
        }
        WriteFile(root + QStringLiteral("/Start.xml"), start + "</XML>\n");
        WriteFile(root + QStringLiteral("/Global.xml"), "<XML>\n<EXT>pdf,txt</EXT>\n</XML>\n");
        sources.startFile = root + QStringLiteral("/Start.xml");
        sources.globalFile = root + QStringLiteral("/Global.xml");
        sources.variables.SetVariable(QStringLiteral("ZORV_Root"), root, false);
    }

    // Every file with the tag table it is read with, in the order the build reads them.
    std::vector<std::pair<QString, xml::TagTable>> Files() const {
        const QString root = dir.path();
        std::vector<std::pair<QString, xml::TagTable>> files{
            {sources.startFile, xml::StartFileTags}, {sources.globalFile, xml::GlobalFileTags}};
        for (int area = 0; area < kAreas; ++area) {
            files.emplace_back(root + QStringLiteral("/Baum%1.xml").arg(area), xml::TreeFileTags);
        }
        for (int page = 0; page < kAreas * kPagesPerArea; ++page) {
            files.emplace_back(root + QStringLiteral("/Seite%1.xml").arg(page), xml::PageFileTags);
        }
        return files;
    }

    search::SearchSources sources;

private:
    void WritePage(int page) const {
        QByteArray text = "<XML>\n<SEITE><TEXT>Seite " + QByteArray::number(page) +
                          "</TEXT></SEITE>\n<TEXTBEREICH>\n";
        for (int line = 0; line < kLinesPerPage; ++line) {
            text += "  <TEXT>" + TextLine(page, line) + "</TEXT>\n";
        }
        WriteFile(dir.path() + QStringLiteral("/Seite%1.xml").arg(page),
                  text + "</TEXTBEREICH>\n</XML>\n");
    }

    QTemporaryDir dir;
};

const Portal& ThePortal() {
    static const Portal portal;
    return portal;
}

search::CSuchenDataArray Build() {
    search::CSuchenDataArray cache;
    search::BuildProgress progress;
    search::BuildSearchCache(ThePortal().sources, cache, progress);
    return cache;
}

void BuildCacheToReadingEveryFile(benchmark::State& state) {
    const auto files = ThePortal().Files();
    morvek::bench::MeasureRatio(
        state,
        [] {
            search::CSuchenDataArray cache;
            const double seconds = Seconds([&] { cache = Build(); });
            benchmark::DoNotOptimize(cache.size());
            return seconds;
        },
        [&files] {
            return Seconds([&] {
                for (const auto& [path, table] : files) {
                    xml::CTagDataArray records;
                    xml::CTagReadState readState;
                    xml::ReadTagFile(path, readState, table, records, false);
                    benchmark::DoNotOptimize(records.size());
                }
            });
        });
}

// The upper-cased values of the whole cache in one buffer, each followed by a line feed.
QString FoldedBuffer(const search::CSuchenDataArray& cache, qint64& characters) {
    QString buffer;
    characters = 0;
    for (const auto& entry : cache) {
        for (const QString& value : entry->values) {
            buffer += base::ToUpperAscii(value);
            buffer += u'\n';
            characters += value.size();
        }
    }
    return buffer;
}

void SearchToIndexOfOneBuffer(benchmark::State& state) {
    const search::CSuchenDataArray cache = Build();
    qint64 characters = 0;
    const QString buffer = FoldedBuffer(cache, characters);
    const QString upperTerm = base::ToUpperAscii(kTerm);
    morvek::bench::MeasureRatio(
        state,
        [&cache] {
            std::vector<search::SearchHit> hits;
            const double seconds = Seconds([&] { hits = search::FindHits(cache, kTerm); });
            benchmark::DoNotOptimize(hits.data());
            return seconds;
        },
        [&buffer, &upperTerm] {
            return Seconds([&] {
                qsizetype found = 0;
                for (qsizetype at = buffer.indexOf(upperTerm); at >= 0;
                     at = buffer.indexOf(upperTerm, at + 1)) {
                    ++found;
                }
                benchmark::DoNotOptimize(found);
            });
        });
    state.SetBytesProcessed(2 * characters * state.iterations());
}

BENCHMARK(BuildCacheToReadingEveryFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SearchToIndexOfOneBuffer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
