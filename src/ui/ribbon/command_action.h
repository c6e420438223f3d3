#pragma once

#include <QIcon>
#include <QString>

class QAction;
class QObject;
class QWidget;

namespace morvek::ui {

// A ribbon command: its id as data, the description of its string-table entry as status tip
// and the ribbon tooltip (title and description) as tool tip. A command without an entry
// takes its label as the tooltip title.
QAction* CreateCommandAction(int id, const QString& label, const QIcon& icon, QObject* parent);
void SetCommandTexts(QAction* action, int id, const QString& label);

// The key tip shown over an element while key tips are on; empty for none.
void SetKeyTip(QWidget* element, const QString& keyTip);
QString KeyTip(const QWidget* element);

} // namespace morvek::ui
