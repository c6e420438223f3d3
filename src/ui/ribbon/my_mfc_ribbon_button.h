#pragma once

#include <QAction>
#include <QIcon>

namespace morvek::ui {

// A ribbon menu item that shows a picture of its own: `programIcon` when one is set, else
// image `image` of the category "Startseite". The icon belongs to whoever sets it.
class CMyMFCRibbonButton final : public QAction {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyMFCRibbonButton)

public:
    CMyMFCRibbonButton(int id, const QString& text, int image, QObject* parent);

    void SetProgramIcon(const QIcon& icon);
    QIcon ProgramIcon() const { return programIcon; }

private:
    void ShowImage();

    int image;
    QIcon programIcon;
};

} // namespace morvek::ui
