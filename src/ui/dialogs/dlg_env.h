#pragma once

#include "platform/host.h"
#include "ui/controls/basis_dialog.h"

#include <QStringList>

class QPushButton;

namespace morvek::app {
class CMorvekDoc;
}

namespace morvek::ui {

class CMyListe;
class CMyTitel;

// "Umgebungsvariablen": every variable the portal's files can use, the local and system
// variables of the document's store and the process environment, below the environment
// sections of the global file that were applied. It changes nothing.
class CDlgEnv final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgEnv)

public:
    // Shows `document`'s variables (the document outlives the dialog) and `environmentBlock`,
    // "NAME=value" entries in the order of the process environment. Without a document there
    // is nothing to show: exec() ends at once.
    CDlgEnv(const app::CMorvekDoc* document, QWidget* parent,
            const QStringList& environmentBlock = platform::CurrentHost().environment->Block());
    ~CDlgEnv() override;

    int exec() override;

    CMyTitel& Header() const { return *header; }
    CMyListe& List() const { return *list; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList(const QStringList& environmentBlock);
    void LayOutControls();

    const app::CMorvekDoc* document;
    CMyTitel* header;
    CMyListe* list;
    QPushButton* closeButton;
};

} // namespace morvek::ui
