#include "ui/frame/viewer.h"

#include "app/morvek_app.h"
#include "app/morvek_doc.h"
#include "platform/host.h"
#include "platform/termination_signals.h"
#include "platform/thread_message_sink.h"
#include "ui/browser/url_schemes.h"
#include "ui/frame/keyboard_system_info.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/message_box_sink.h"
#include "ui/frame/qt_translations.h"

#include <QApplication>
#include <QLocale>

namespace morvek::ui {

bool OpenAndShow(app::CMorvekApp& app, CMainFrame& frame, app::CMorvekDoc& document) {
    frame.SetDocument(&document);
    const QString& startFile = app.commandLine.fileName;
    if (!(startFile.isEmpty() ? document.OnNewDocument() : document.OnOpenDocument(startFile))) {
        return false;
    }
    frame.CreateSecondView();
    frame.show();
    frame.AnnounceActiveTab();
    frame.setAcceptDrops(true);
    return true;
}

int RunViewer(int argc, char** argv) {
    RegisterUrlSchemes();
    // The browser engine shares its graphics contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // Dates, month names and numbers of the controls follow the program's German texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LoadQtTranslations(application);
    MessageBoxSink boxes;
    platform::ThreadMessageSink messages(application, boxes);
    KeyboardSystemInfo system;
    platform::Host host;
    host.messages = &messages;
    host.system = &system;
    const platform::ScopedHost installed(host);

    app::CMorvekApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    int exitCode = 1;
    {
        CMainFrame frame(app);
        app::CMorvekDoc document(app, frame);
        // A logout or Ctrl+C ends the viewer as closing its windows does, so that the
        // temporary folder goes with it.
        const platform::TerminationSignals endRequests(&QApplication::closeAllWindows);
        if (OpenAndShow(app, frame, document)) {
            exitCode = QApplication::exec();
        }
        frame.SetDocument(nullptr);
    }
    app.ExitInstance();
    return exitCode;
}

} // namespace morvek::ui
