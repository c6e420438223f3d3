// The tool windows the frame opens from its ribbon.
#include "app/morvek_doc.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dlg_anpassen.h"
#include "ui/dialogs/dlg_debug.h"
#include "ui/dialogs/dlg_env.h"
#include "ui/dialogs/dlg_show_icon.h"
#include "ui/dialogs/dlg_statistik.h"
#include "ui/frame/main_frame.h"

namespace morvek::ui {

// logWindow is a QPointer, so it reads null once the dialog is destroyed, and the next call then
// creates a new one. While the dialog lives, showNormal shows it again and restores it from the
// minimised state.
void CMainFrame::ShowLogWindow() {
    if (logWindow) {
        logWindow->showNormal();
        return;
    }
    logWindow = new CDlgDebug(this);
    // The log window opens without taking activation, so the keyboard focus stays in the main
    // window.
    logWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    logWindow->show();
}

void CMainFrame::ShowAboutBox() {
    CAboutDlg dialog(startContext, this);
    dialog.exec();
}

// A changed page colour takes effect at once.
void CMainFrame::Customize() {
    // The dialog edits the area bar directly. The page is shown again only when the dialog is
    // accepted and a document is set.
    CDlgAnpassen dialog(*areaBar, this);
    if (dialog.exec() == QDialog::Accepted && document) {
        InitialUpdateFrame();
    }
}

void CMainFrame::ShowStatistics() {
    CDlgStatistik dialog(callStatistics.StatisticsFile(), this);
    dialog.exec();
}

void CMainFrame::ShowEnvironment() {
    CDlgEnv dialog(document, this);
    dialog.exec();
}

void CMainFrame::ShowIconGallery() {
    CDlgShowIcon dialog(this);
    dialog.exec();
}

} // namespace morvek::ui
