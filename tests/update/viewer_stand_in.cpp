// Stands in for an installed viewer in the whole-update tests: it speaks the update's protocol
// through the same code as the viewer, records how it was started, starts the update on its
// first run, and ends on request 3, after a deletion asked for by request 2, or after 20 s.
//
// viewer_stand_in RECORDFILE [ARGUMENT]...
#include "links/link_dispatch.h"
#include "update/comm_wnd_parent.h"
#include "update/start_updater.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kLifetimeMs = 20000;

class QuittingViewer final : public morvek::links::ViewerWindow {
public:
    void PostCloseRequest() override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

// Appends a line; true when the file held a line before.
bool Record(const QString& path, const QString& line) {
    QFile file(path);
    const bool startedBefore = QFileInfo(path).size() > 0;
    if (file.open(QIODevice::Append)) {
        file.write(line.toUtf8() + '\n');
    }
    return startedBefore;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        return 2;
    }
    const QString record = arguments.front();
    const QString program = QCoreApplication::applicationFilePath();
    const bool restarted = Record(record, QStringLiteral("start %1 %2")
                                              .arg(QFileInfo(program).size())
                                              .arg(arguments.mid(1).join(u' ')));

    QuittingViewer viewer;
    morvek::update::CMyCommWndParent window(viewer);
    if (!window.CreateMyWindow()) {
        return 1;
    }
    QObject::connect(&window, &morvek::update::CMyCommWndParent::fileDeletionFinished, &application,
                     &QCoreApplication::quit);
    QTimer::singleShot(kLifetimeMs, &application, [] { QCoreApplication::exit(3); });
    if (!restarted && !morvek::update::StartUpdater(
                          &window, {program, arguments.join(u' '), QStringLiteral("1,0,0,0")})) {
        return 1;
    }
    const int exitCode = QCoreApplication::exec();
    Record(record, QStringLiteral("ende"));
    return exitCode;
}
