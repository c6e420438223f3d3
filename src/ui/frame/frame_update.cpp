// The software update: the hidden communication window the updater talks to, command 3155
// and its enabling.
#include "app/program_version.h"
#include "base/command_id.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/main_ribbon.h"
#include "update/comm_wnd_parent.h"
#include "update/offline_check.h"
#include "update/start_updater.h"

#include <QAction>
#include <QCoreApplication>

namespace morvek::ui {
namespace {

// The command line after the program name; arguments with blanks in double quotes.
QString StartArguments() {
    QStringList arguments = QCoreApplication::arguments().mid(1);
    for (QString& argument : arguments) {
        if (argument.contains(u' ')) {
            argument = u'"' + argument + u'"';
        }
    }
    return arguments.join(u' ');
}

} // namespace

void CMainFrame::ConnectUpdateCommand() {
    commWindow = new update::CMyCommWndParent(*this, this);
    commWindow->CreateMyWindow();
    offlineCheck = new update::OfflineCheck(update::OfflineCheck::LoadNetworkInformation, this);
    connect(offlineCheck, &update::OfflineCheck::changed, this, &CMainFrame::UpdateUpdateCommand);
    if (QAction* action = ribbonBar->Command(base::ID_UPDATE)) {
        connect(action, &QAction::triggered, this, [this] {
            update::StartUpdater(commWindow, {QCoreApplication::applicationFilePath(),
                                              StartArguments(), app::ProgramVersionText()});
        });
    }
}

// Enabled unless the system is offline; asked from the moment the command is connected.
void CMainFrame::UpdateUpdateCommand() {
    if (!offlineCheck) {
        return;
    }
    if (QAction* action = ribbonBar->Command(base::ID_UPDATE)) {
        action->setEnabled(!offlineCheck->IsOffline());
    }
}

} // namespace morvek::ui
