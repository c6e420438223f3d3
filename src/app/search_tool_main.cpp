// morvek-search [/USER=name] [/SERVER=name] [/BENUTZER] START TERM [--csv FILE]: opens the
// start file as the viewer does, reads every file of the portal into the search cache and
// lists the values that hold TERM, as the search dialog does. Exit code 0 with hits, 1
// without, 2 for wrong arguments, a start file that cannot be read or output that cannot be
// written.

#include "app/headless_frame.h"
#include "app/morvek_app.h"
#include "app/morvek_doc.h"
#include "base/string_table.h"
#include "platform/file_access.h"
#include "platform/host.h"
#include "search/search_hit.h"
#include "statistics/csv_export.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using namespace morvek;

constexpr int kHits = 0;
constexpr int kNoHits = 1;
constexpr int kTrouble = 2;

struct ToolArguments {
    QStringList portalArguments; // switches and start file, as the viewer takes them
    QString term;
    std::optional<QString> csvFile;
};

// TERM is the last argument that is not "--csv FILE", whatever it looks like.
std::optional<ToolArguments> ParseArguments(QStringList arguments) {
    ToolArguments parsed;
    const qsizetype csv = arguments.indexOf(QStringLiteral("--csv"));
    if (csv >= 0) {
        if (csv + 1 >= arguments.size()) {
            return std::nullopt;
        }
        parsed.csvFile = arguments[csv + 1];
        arguments.remove(csv, 2);
    }
    if (arguments.size() < 2) {
        return std::nullopt;
    }
    parsed.term = arguments.takeLast();
    parsed.portalArguments = arguments;
    return parsed;
}

void ShowMessage(const QString& text) {
    platform::CurrentHost().messages->ShowMessage(text);
}

// Tabs and line breaks inside a field become blanks, so that every hit stays one line.
QByteArray LineOf(const QStringList& fields) {
    QStringList cleaned;
    for (QString field : fields) {
        field.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        cleaned.append(field);
    }
    return cleaned.join(u'\t').toUtf8() + '\n';
}

// Written through the descriptor itself: the C library's buffer would take the lines and lose
// a write error at exit.
bool WriteLines(const std::vector<search::SearchHit>& hits, bool userMode) {
    QFile out;
    bool written = out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (size_t i = 0; written && i < hits.size(); ++i) {
        const QByteArray line = LineOf(search::SearchHitTexts(hits[i], userMode));
        written = out.write(line) == line.size();
    }
    if (!written) {
        ShowMessage(platform::FileErrorText(EIO, QStringLiteral("Standardausgabe")));
    }
    return written;
}

bool WriteCsv(const QString& path, const std::vector<search::SearchHit>& hits, bool userMode) {
    QList<QStringList> rows;
    for (const search::SearchHit& hit : hits) {
        rows.append(search::SearchHitTexts(hit, userMode));
    }
    return statistics::ExportCsvFile(path, search::SearchColumnHeadings(userMode), rows);
}

bool HoldsStartFile(const search::CSuchenDataArray& cache) {
    return !cache.isEmpty() && cache[0].kind == search::KindStartFile;
}

// The cache as the dialog builds it; false when the start file could not be read.
bool BuildCache(app::CMorvekDoc& document) {
    search::BuildProgress progress;
    search::BuildSearchCache(document.MakeSearchSources(), document.SearchCache(), progress);
    return HoldsStartFile(document.SearchCache());
}

int Search(app::CMorvekApp& app, const ToolArguments& arguments) {
    if (app.commandLine.fileName.isEmpty() || arguments.term.isEmpty()) {
        if (arguments.term.isEmpty()) {
            ShowMessage(base::LoadString(base::IDS_SEARCH_TERM_EMPTY));
        }
        return kTrouble;
    }
    app::HeadlessFrame frame;
    app::CMorvekDoc document(app, frame);
    if (!document.OnOpenDocument(app.commandLine.fileName)) {
        return kTrouble;
    }
    const bool startFileRead = BuildCache(document);
    std::vector<search::SearchHit> hits = search::FindHits(document.SearchCache(), arguments.term);
    search::SortHitsByArea(hits);
    const bool written = arguments.csvFile ? WriteCsv(*arguments.csvFile, hits, app.userMode)
                                           : WriteLines(hits, app.userMode);
    if (!written || !startFileRead) {
        return kTrouble;
    }
    return hits.empty() ? kNoHits : kHits;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::optional<ToolArguments> arguments =
        ParseArguments(QCoreApplication::arguments().mid(1));
    if (!arguments) {
        std::fputs("Aufruf: morvek-search [/USER=name] [/SERVER=name] [/BENUTZER] STARTDATEI "
                   "SUCHBEGRIFF [--csv DATEI]\n",
                   stderr);
        return kTrouble;
    }
    app::CMorvekApp app;
    app.InitInstance(arguments->portalArguments);
    const int status = Search(app, *arguments);
    app.ExitInstance();
    return status;
}
