#include "app/check_report.h"

#include "base/template_text.h"
#include "platform/path_mapping.h"

#include <algorithm>

namespace morvek::app {
namespace {

// A message box's lines joined, so that every finding stays one line of the report.
QString OneLine(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
    return line.trimmed();
}

} // namespace

void CheckReport::Error(const CheckPlace& place, const QString& text) {
    findings.append({place, true, OneLine(text)});
}

void CheckReport::Warning(const CheckPlace& place, const QString& text) {
    findings.append({place, false, OneLine(text)});
}

qsizetype CheckReport::ErrorCount() const {
    return std::count_if(findings.begin(), findings.end(),
                         [](const CheckFinding& finding) { return finding.isError; });
}

// Each finding's file as this host names it, so that editors and terminals open it from the
// report; the texts keep the portal's own spelling.
void CheckReport::Write(QTextStream& out) const {
    for (const CheckFinding& finding : findings) {
        out << base::FillTemplate(
            u"%s:%d: %s: %s\n",
            {platform::HostPath(finding.place.file), finding.place.line,
             finding.isError ? QStringLiteral("Fehler") : QStringLiteral("Warnung"), finding.text});
    }
    const qsizetype errors = ErrorCount();
    out << base::FillTemplate(
        u"%d Fehler, %d Warnungen in %d Dateien\n",
        {static_cast<int>(errors), static_cast<int>(findings.size() - errors), filesRead});
}

void CheckMessages::ShowMessage(const QString& text) {
    if (reading && reading->lineNumber > 0) {
        report.Error({reading->fileName, reading->lineNumber}, text);
    } else {
        report.Error(current, text);
    }
}

bool ReadCheckedFile(CheckMessages& messages, CheckReport& report, const QString& path,
                     xml::TagTable table, const CheckPlace& origin, xml::CTagDataArray& records) {
    xml::CTagReadState state;
    messages.current = origin;
    messages.reading = &state;
    const bool read = xml::ReadTagFile(path, state, table, records, true);
    messages.reading = nullptr;
    // A file that could not be opened has no line; one that could was read at least in part.
    if (read || state.lineNumber > 0) {
        report.CountFile();
    }
    return read;
}

} // namespace morvek::app
