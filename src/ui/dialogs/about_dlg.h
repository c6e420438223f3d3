#pragma once

#include <QDialog>

namespace morvek::config {
struct CStartContext;
}

namespace morvek::ui {

// The about box: the program's version and the start context that decides which sections
// and rights apply, as it is when the box opens. Modal; the caller runs exec().
class CAboutDlg final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CAboutDlg)

public:
    CAboutDlg(const config::CStartContext& context, QWidget* parent);
};

} // namespace morvek::ui
