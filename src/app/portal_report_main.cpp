#include "app/headless_frame.h"
#include "app/morvek_app.h"
#include "app/morvek_doc.h"
#include "app/portal_report.h"
#include "platform/host.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using morvek::app::CMorvekDoc;

// Prints each message as the tool's host does and notes that one was shown: a report of a
// portal whose files the viewer would complain about is no clean report.
class NotingMessageSink final : public morvek::platform::MessageSink {
public:
    void ShowMessage(const QString& text) override {
        shown = true;
        out.ShowMessage(text);
    }

    bool shown = false;

private:
    morvek::platform::StderrMessageSink out;
};

} // namespace

// morvek-report [/USER=name] [/SERVER=name] [/BENUTZER] START: opens the start file as the
// viewer does and prints what a user of this workstation sees of the portal. Any message
// shown on the way makes the exit code 1.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    NotingMessageSink messages;
    morvek::platform::Host host;
    host.messages = &messages;
    const morvek::platform::ScopedHost installed(host);
    morvek::app::CMorvekApp app;
    app.InitInstance(application.arguments().mid(1));
    if (app.commandLine.fileName.isEmpty()) {
        QTextStream(stderr) << "Aufruf: morvek-report [/USER=name] [/SERVER=name] [/BENUTZER] "
                               "STARTDATEI\n";
        app.ExitInstance();
        return 2;
    }
    morvek::app::HeadlessFrame frame;
    int status = 1;
    {
        CMorvekDoc document(app, frame);
        if (document.OnOpenDocument(app.commandLine.fileName)) {
            QTextStream out(stdout);
            morvek::app::WritePortalReport(document, frame.statisticsFile, out);
            status = messages.shown ? 1 : 0;
        }
    }
    app.ExitInstance();
    return status;
}
