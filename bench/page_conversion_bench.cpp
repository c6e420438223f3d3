// Page conversion against its baselines, measured in the same run:
//  - ConvertPage / ReadTagFile on the same large page (what generation adds to reading);
//  - ReadTagFile / reading the file's lines with QFile (what tag reading adds to the I/O).
// The "ratio" counter is the figure; times are per iteration.

#include "pagegen/page_converter.h"
#include "pagegen/standalone_document.h"
#include "platform/host.h"
#include "ratio.h"
#include "xml/tag_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace morvek;

constexpr int kRows = 4000;
constexpr int kTextAreas = 4000;

class SilentMessageSink final : public platform::MessageSink {
public:
    void ShowMessage(const QString&) override {}
};

QByteArray LargePage() {
    QByteArray page = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<XML>\n"
                      "<SEITE>\n  <TEXT>Gro\xdf"
                      "e Seite</TEXT>\n  <CSS>%Root%\\main.css</CSS>\n"
                      "</SEITE>\n<TABELLE>\n  <SPALTENBREITE>25%</SPALTENBREITE>\n";
    for (int row = 0; row < kRows; ++row) {
        const QByteArray n = QByteArray::number(row);
        page += "  <TABELLENZEILE>\n    <LINKTEXT>Dokument " + n +
                ".pdf</LINKTEXT>\n    <LINKAKTION>%Root%\\docs\\..\\Dokumente\\d" + n +
                ".pdf</LINKAKTION>\n    <LINKTOOLTIP>Tipp " + n +
                "</LINKTOOLTIP>\n    <BESCHREIBUNG>Beschreibung <b>" + n +
                "</b> mit &euro; und &lt;</BESCHREIBUNG>\n  </TABELLENZEILE>\n";
    }
    page += "</TABELLE>\n";
    for (int area = 0; area < kTextAreas; ++area) {
        page += "<TEXTBEREICH class=\"t\">\n  <KEIN_ZEILENUMBRUCH>\n  <TEXT>Absatz " +
                QByteArray::number(area) +
                " mit einem Text, der über\n  zwei Zeilen geht</TEXT>\n  </KEIN_ZEILENUMBRUCH>\n"
                "  <FARBE>#336699</FARBE><GROESSE>-1</GROESSE><SCHRIFT>Arial, 12</SCHRIFT>\n"
                "  <LINKAKTION>prog:Editor</LINKAKTION>\n</TEXTBEREICH>\n";
    }
    return page + "</XML>\n";
}

// The page, written once, and the folder for the generated files.
struct BenchFiles {
    BenchFiles() {
        page = folder.filePath(QStringLiteral("large.xml"));
        QFile file(page);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(LargePage());
        }
    }
    QTemporaryDir folder;
    QString page;
};

const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

void ReadLines() {
    QFile file(Files().page);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    qsizetype total = 0;
    while (!file.atEnd()) {
        total += file.readLine().size();
    }
    benchmark::DoNotOptimize(total);
}

void ReadTags() {
    xml::CTagReadState state;
    xml::CTagDataArray records;
    benchmark::DoNotOptimize(
        xml::ReadTagFile(Files().page, state, xml::PageFileTags, records, true));
}

void ConvertLargePage() {
    pagegen::StandaloneDocument document(Files().folder.path() + u'/');
    document.Context().variables.SetVariable(QStringLiteral("Root"), QStringLiteral("C:\\portal"),
                                             false);
    benchmark::DoNotOptimize(pagegen::ConvertPage(document.Context(), Files().page));
}

template <typename Measured, typename Baseline>
void Ratio(benchmark::State& state, Measured measured, Baseline baseline) {
    SilentMessageSink sink;
    const platform::ScopedHost host(platform::Host{&sink});
    bench::MeasureRatio(
        state, [&] { return bench::Seconds(measured); }, [&] { return bench::Seconds(baseline); });
}

void ConvertPageToReadTagFile(benchmark::State& state) {
    Ratio(state, ConvertLargePage, ReadTags);
}

void ReadTagFileToReadLines(benchmark::State& state) {
    Ratio(state, ReadTags, ReadLines);
}

BENCHMARK(ConvertPageToReadTagFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTagFileToReadLines)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
