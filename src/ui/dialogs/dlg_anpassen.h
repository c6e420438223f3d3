#pragma once

#include "ui/controls/basis_dialog.h"

class QCheckBox;

namespace morvek::ui {

class COutlookBar;

// "Anpassen": the two user options. Pages coloured after the look ("CheckFarbe") and the
// calendar tab of the area bar ("CheckKalender"), which shows or hides while the box is
// ticked. OK stores both; cancelling puts the calendar tab back as stored. Modal; the caller
// runs exec() and shows the current page again after OK.
class CDlgAnpassen final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgAnpassen)

public:
    CDlgAnpassen(COutlookBar& areaBar, QWidget* parent);

    void accept() override;
    // Button "Abbrechen", Escape and the close box.
    void reject() override;

private:
    COutlookBar& areaBar;
    QCheckBox* colourCheck;
    QCheckBox* calendarCheck;
};

} // namespace morvek::ui
