// morvek-stats against a plain C reader of the same file, measured in the same run: both read
// 1,000,000 records, unscramble and decode their texts, sort them newest first and write the
// CSV. Figures: the ratio of their times, and morvek-stats' peak memory / the CSV's size.

#include "child_peak.h"
#include "ratio.h"
#include "statistics_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Every generated record and every CSV the plain reader writes comes from these constants, so
// changing the count rescales both runs.
constexpr int kRecords = 1'000'000;
constexpr char kKey[] = "quirt_bawnos";
constexpr int kKeyLength = 12;

// Adds the key byte at each position modulo kKeyLength, with char wrap-around; PutField subtracts
// the same byte at the same position, so the two must keep the same indexing.
QByteArray Scrambled(const QByteArray& plain) {
    QByteArray bytes = plain;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] + kKey[i % kKeyLength]);
    }
    return bytes;
}

// Page calls of 40 users on 600 pages over eight years.
QByteArray StatisticsFile() {
    // The header is one length byte, 17, followed by the 17 characters of the identifier; the
    // plain reader skips 1 + data[0] bytes to reach the first record.
    QByteArray file = QByteArray(1, 17) + "STATISTIK_KENNUNG";
    // The fixed seed gives the same file, and so the same timings' input, on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> days(41000, 44000);
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray user =
            Scrambled(QByteArray("benutzer") + QByteArray::number(random() % 40));
        const QByteArray page = Scrambled(QByteArray("C:\\Portal\\Seiten\\Seite") +
                                          QByteArray::number(random() % 600) + ".xml");
        char time[8];
        // The time is a double of days, stored as its eight bytes in little-endian order through a
        // bit cast, so the file does not depend on the generating host.
        qToLittleEndian(std::bit_cast<quint64>(days(random)), time);
        char taken[2];
        qToLittleEndian(static_cast<quint16>(random()), taken);
        // Record layout: two bytes 03 08, eight time bytes, a length byte and the user, a length
        // byte and the page, one byte 02, then two little-endian bytes of duration; user and page
        // stay far below 256 bytes, so one length byte suffices.
        file += QByteArray("\x03\x08", 2) + QByteArray(time, 8) + char(user.size()) + user +
                char(page.size()) + page + '\x02' + QByteArray(taken, 2);
    }
    return file;
}

struct Files {
    // Declared first because members initialize in declaration order and the three paths below
    // call folder.filePath.
    QTemporaryDir folder;
    QString statistics = folder.filePath(QStringLiteral("Aufrufe.sta"));
    QString csv = folder.filePath(QStringLiteral("tool.csv"));
    QString plainCsv = folder.filePath(QStringLiteral("plain.csv"));
    Files() {
        QFile file(statistics);
        // If the file cannot be opened, nothing is written and both runs read a missing file.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(StatisticsFile());
        }
    }
};

// The function-local static builds the million-record file once, on the first call, and removes
// its folder at exit.
const Files& BenchFiles() {
    static const Files files;
    return files;
}

// ---- the plain C reader ----

struct Field {
    const unsigned char* bytes;
    unsigned length;
};

struct Record {
    double time;
    int order;
    // False for a time that is not finite or whose magnitude reaches the bound below; such records
    // sort after all valid ones.
    bool valid;
    Field user;
    Field page;
    unsigned taken;
};

// Days since 1 March of year 0 to a civil date.
void CivilFromDays(long days, int& year, int& month, int& day) {
    days += 693901; // from 30 December 1899 to 1 March of year 0
    const long era = days / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void PutField(std::vector<char>& out, const Field& field) {
    out.push_back('"');
    for (unsigned i = 0; i < field.length; ++i) {
        out.push_back(static_cast<char>(field.bytes[i] - kKey[i % kKeyLength]));
    }
    out.insert(out.end(), {'"', ','});
}

void PutDate(std::vector<char>& out, double time) {
    const double days = std::trunc(time);
    // fabs keeps the time of day positive for negative times; rounding can reach a full day, which
    // the next step carries into the date, e.g. 41000.9999999 gives 86400 s, so day 41001 at
    // 00:00:00.
    long seconds = std::lround(std::fabs(time - days) * 86400);
    long day = static_cast<long>(days);
    if (seconds >= 86400) {
        ++day;
        seconds -= 86400;
    }
    int y = 0;
    int m = 0;
    int d = 0;
    CivilFromDays(day, y, m, d);
    char text[32];
    // Writes "DD.MM.YYYY HH:MM:SS", with the quotes and the trailing comma of the CSV field.
    const int length = std::snprintf(text, sizeof text, "\"%02d.%02d.%04d %02ld:%02ld:%02ld\",", d,
                                     m, y, seconds / 3600, seconds / 60 % 60, seconds % 60);
    out.insert(out.end(), text, text + length);
}

// Reads the whole file into memory, decodes each record as pointers into that buffer, sorts, then
// writes the CSV; the fields stay valid only while data is alive.
void PlainReader(const char* in, const char* outName) {
    FILE* file = std::fopen(in, "rb");
    if (file == nullptr) {
        return;
    }
    std::vector<unsigned char> data;
    unsigned char block[1 << 16];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
        data.insert(data.end(), block, block + got);
    }
    std::fclose(file);
    std::vector<Record> records;
    size_t at = 1 + data[0];
    // A record needs at least the ten bytes before its user field; a shorter tail ends the loop.
    while (at + 10 < data.size()) {
        Record record{};
        // Skips the two leading record bytes and copies the eight time bytes as they lie.
        std::memcpy(&record.time, &data[at + 2], 8);
        record.order = static_cast<int>(records.size());
        record.valid = std::isfinite(record.time) && std::fabs(record.time) < 2958466;
        at += 10;
        record.user = {&data[at + 1], data[at]};
        at += 1 + data[at];
        record.page = {&data[at + 1], data[at]};
        at += 1 + data[at];
        // data[at] is the 02 byte, skipped; the duration follows as low byte then high byte.
        record.taken = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        records.push_back(record);
    }
    // Valid records come first, newer times before older, and equal times by later position in the
    // file first.
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        if (a.valid != b.valid) {
            return a.valid;
        }
        return a.time != b.time ? a.time > b.time : a.order > b.order;
    });
    FILE* out = std::fopen(outName, "wb");
    std::vector<char> line;
    // sizeof includes the terminating zero, hence the minus one.
    const char header[] = "\"Datum\",\"User\",\"Seite\",\"Zeit in Millisekunden\"\r\n";
    std::fwrite(header, 1, sizeof header - 1, out);
    for (const Record& record : records) {
        line.clear();
        PutDate(line, record.time);
        PutField(line, record.user);
        PutField(line, record.page);
        char taken[16];
        const int length = std::snprintf(taken, sizeof taken, "\"%u\"\r\n", record.taken);
        line.insert(line.end(), taken, taken + length);
        std::fwrite(line.data(), 1, line.size(), out);
    }
    std::fclose(out);
}

} // namespace

QString morvek::bench::StatisticsFileOfAMillionCalls() {
    return BenchFiles().statistics;
}

namespace {

// ---- the runs ----

void RunTool() {
    const QByteArray in = QFile::encodeName(BenchFiles().statistics);
    const QByteArray out = QFile::encodeName(BenchFiles().csv);
    // execl replaces the calling process with the program named by MORVEK_STATS, given the
    // statistics file and the CSV path; it returns only if starting it fails.
    execl(MORVEK_STATS, MORVEK_STATS, in.constData(), out.constData(), nullptr);
}

void RunPlain() {
    PlainReader(QFile::encodeName(BenchFiles().statistics).constData(),
                QFile::encodeName(BenchFiles().plainCsv).constData());
}

void MorvekStatsToPlainReader(benchmark::State& state) {
    // Builds the input file before any run is timed.
    BenchFiles();
    morvek::bench::MeasureRatio(
        state,
        [] { return morvek::bench::Seconds([] { morvek::bench::PeakBytesOfChild(RunTool); }); },
        [] { return morvek::bench::Seconds([] { morvek::bench::PeakBytesOfChild(RunPlain); }); });
}

void MorvekStatsPeakToCsvSize(benchmark::State& state) {
    BenchFiles();
    double ratio = 0;
    for (auto _ : state) {
        const long peak = morvek::bench::PeakBytesOfProgram(
            BenchFiles().folder.filePath(QStringLiteral("peak.txt")),
            {QStringLiteral(MORVEK_STATS), BenchFiles().statistics, BenchFiles().csv});
        // The ratio is the program's peak bytes over the size of the CSV it just wrote; only the
        // last iteration's value reaches the counter.
        ratio = static_cast<double>(peak) / static_cast<double>(QFileInfo(BenchFiles().csv).size());
        // A nominal time, since this benchmark reports only the ratio counter.
        state.SetIterationTime(1);
    }
    state.counters["ratio"] = ratio;
}

BENCHMARK(MorvekStatsToPlainReader)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MorvekStatsPeakToCsvSize)->UseManualTime()->Iterations(1);

} // namespace
