// Page reading and conversion against their baselines, measured in the same run:
//  - ReadTagFile / reading the same page's lines with QFile::readLine;
//  - morvek-convert converting the page / morvek-decode-write, a program that reads the page,
//    decodes it and writes as many UTF-16LE bytes as the conversion wrote (both whole
//    processes, as a user runs them);
//  - morvek-convert's peak memory above that for an empty page, per byte of the page;
//  - converting a style sheet with "%" signs / the same without them, and the style sheet
//    twice as long / once (both stay near 1 and 2 when expansion is linear).
// The "ratio" counter is the figure; times are per iteration.

#include "child_peak.h"
#include "large_pages.h"
#include "pagegen/page_converter.h"
#include "pagegen/standalone_document.h"
#include "platform/host.h"
#include "ratio.h"
#include "silent_messages.h"
#include "xml/tag_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace morvek;

constexpr int kStyleSheetBytes = 1024 * 1024;

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

// The pages, written once, and the folder for the generated files.
struct BenchFiles {
    QTemporaryDir folder;
    QString page = WriteFile(folder, QStringLiteral("large.xml"), bench::LargePage());
    QString empty = WriteFile(folder, QStringLiteral("empty.xml"), "<XML>\n</XML>\n");
    QString percent = WriteFile(folder, QStringLiteral("percent.xml"),
                                bench::StyleSheetPage(kStyleSheetBytes, true));
    QString plain = WriteFile(folder, QStringLiteral("plain.xml"),
                              bench::StyleSheetPage(kStyleSheetBytes, false));
    QString percentTwice = WriteFile(folder, QStringLiteral("percent2.xml"),
                                     bench::StyleSheetPage(2 * kStyleSheetBytes, true));
    QString output = folder.filePath(QStringLiteral("output.bin"));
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

// Converts a page and deletes what it wrote; returns the size of the page written.
qint64 Convert(const QString& page) {
    pagegen::StandaloneDocument document(Files().folder.path() + u'/');
    document.Context().variables.SetVariable(QStringLiteral("Root"), QStringLiteral("C:\\portal"),
                                             false);
    const std::optional<QString> target = pagegen::ConvertPage(document.Context(), page);
    if (!target) {
        return 0;
    }
    const qint64 size = QFileInfo(*target).size();
    QFile::remove(*target);
    return size;
}

qint64 ConvertedSize() {
    static const qint64 size = Convert(Files().page);
    return size;
}

template <typename Measured, typename Baseline>
void Ratio(benchmark::State& state, Measured measured, Baseline baseline) {
    bench::SilentMessageSink sink;
    const platform::ScopedHost host(platform::Host{&sink});
    ConvertedSize();
    bench::MeasureRatio(
        state, [&] { return bench::Seconds(measured); }, [&] { return bench::Seconds(baseline); });
}

void ReadTagFileToReadLines(benchmark::State& state) {
    Ratio(state, ReadTags, ReadLines);
}

void RunConvert() {
    bench::SilenceStandardOutput();
    const QByteArray out = QFile::encodeName(Files().folder.filePath(QStringLiteral("out")));
    const QByteArray page = QFile::encodeName(Files().page);
    execl(MORVEK_CONVERT, MORVEK_CONVERT, "--temp", out.constData(), page.constData(), nullptr);
}

// What any converter has to do: read the page, decode it and write the converted page's bytes.
void RunDecodeAndWrite() {
    const QByteArray page = QFile::encodeName(Files().page);
    const QByteArray out = QFile::encodeName(Files().output);
    const QByteArray bytes = QByteArray::number(ConvertedSize());
    execl(MORVEK_DECODE_WRITE, MORVEK_DECODE_WRITE, page.constData(), out.constData(),
          bytes.constData(), nullptr);
}

void MorvekConvertToDecodeAndWrite(benchmark::State& state) {
    bench::SilentMessageSink sink;
    const platform::ScopedHost host(platform::Host{&sink});
    ConvertedSize();
    bench::MeasureRatio(
        state, [] { return bench::Seconds([] { bench::PeakBytesOfChild(RunConvert); }); },
        [] { return bench::Seconds([] { bench::PeakBytesOfChild(RunDecodeAndWrite); }); });
}

void ConversionPeakBytesPerPageByte(benchmark::State& state) {
    bench::SilentMessageSink sink;
    const platform::ScopedHost host(platform::Host{&sink});
    const double pageBytes = static_cast<double>(QFileInfo(Files().page).size());
    double perByte = 0;
    const QString report = Files().folder.filePath(QStringLiteral("peak.txt"));
    const auto peak = [&](const QString& page) {
        return bench::PeakBytesOfProgram(report,
                                         {QStringLiteral(MORVEK_CONVERT), QStringLiteral("--temp"),
                                          Files().folder.filePath(QStringLiteral("out")), page});
    };
    for (auto _ : state) {
        const long empty = peak(Files().empty);
        const long large = peak(Files().page);
        perByte = static_cast<double>(large - empty) / pageBytes;
        state.SetIterationTime(1);
    }
    state.counters["ratio"] = perByte;
}

void StyleSheetWithPercentToWithout(benchmark::State& state) {
    Ratio(
        state, [] { Convert(Files().percent); }, [] { Convert(Files().plain); });
}

void StyleSheetTwiceAsLongToOnce(benchmark::State& state) {
    Ratio(
        state, [] { Convert(Files().percentTwice); }, [] { Convert(Files().percent); });
}

BENCHMARK(ReadTagFileToReadLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MorvekConvertToDecodeAndWrite)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ConversionPeakBytesPerPageByte)->UseManualTime()->Iterations(1);
BENCHMARK(StyleSheetWithPercentToWithout)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StyleSheetTwiceAsLongToOnce)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
