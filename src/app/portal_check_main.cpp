// morvek-check [/USER=name] [/SERVER=name] START: reads the whole portal with this
// workstation's variables and reports every broken file, link and icon, one finding a line,
// then a summary. Exit code 0 without errors, 1 with errors, 2 for wrong arguments or a report
// that cannot be written.

#include "app/check_report.h"
#include "app/command_line.h"
#include "app/headless_frame.h"
#include "app/morvek_doc.h"
#include "app/portal_check.h"
#include "config/start_context.h"
#include "platform/host.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

using namespace morvek;

constexpr int kClean = 0;
constexpr int kErrors = 1;
constexpr int kTrouble = 2;

// Opening the portal shows what the check reports again at its place.
class SilentMessageSink final : public platform::MessageSink {
public:
    void ShowMessage(const QString&) override {}
};

int Check(config::CStartContext& context, const QString& startFile) {
    app::HeadlessFrame frame;
    app::CMorvekDoc document(context, frame);
    {
        SilentMessageSink silent;
        platform::Host host;
        host.messages = &silent;
        const platform::ScopedHost installed(host);
        document.OnOpenDocument(startFile);
    }
    app::CheckReport report;
    const QString openedFile = document.MakeSearchSources().startFile;
    app::CheckPortal(document.Portal(), openedFile.isEmpty() ? startFile : openedFile, report);
    QTextStream out(stdout);
    report.Write(out);
    out.flush();
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0) {
        std::fputs("morvek-check: der Bericht kann nicht geschrieben werden\n", stderr);
        return kTrouble;
    }
    return report.ErrorCount() > 0 ? kErrors : kClean;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    config::CStartContext context;
    app::CMyCommandLineInfo commandLine;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    commandLine.ParseCommandLine(arguments, context);
    if (commandLine.fileName.isEmpty()) {
        std::fputs("Aufruf: morvek-check [/USER=name] [/SERVER=name] STARTDATEI\n", stderr);
        return kTrouble;
    }
    return Check(context, commandLine.fileName);
}
