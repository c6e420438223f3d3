#include "base/wrap_text.h"

#include <QStringList>

namespace morvek::base {
namespace {

using namespace Qt::Literals::StringLiterals;

// Where a line that is too long ends: at the last blank that leaves at most `columns`
// characters before it, or cut after `columns` characters when there is none.
qsizetype BreakPosition(QStringView line, qsizetype columns) {
    const qsizetype blank = line.left(columns + 1).lastIndexOf(u' ');
    return blank > 0 ? blank : columns;
}

// The blanks at a break belong to neither line; all other blanks stay.
QStringList WrapLine(QStringView line, qsizetype columns) {
    QStringList lines;
    while (line.size() > columns) {
        qsizetype end = BreakPosition(line, columns);
        qsizetype next = end;
        while (end > 0 && line[end - 1] == u' ') {
            --end;
        }
        while (next < line.size() && line[next] == u' ') {
            ++next;
        }
        lines.append(line.left(end).toString());
        line = line.mid(next);
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines.append(line.toString());
    }
    return lines;
}

} // namespace

QString WrapText(QStringView text, qsizetype columns) {
    const qsizetype width = qMax<qsizetype>(columns, 1);
    QString lines = text.toString();
    lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList wrapped;
    for (const QStringView line : QStringView(lines).split(u'\n')) {
        wrapped += WrapLine(line, width);
    }
    return wrapped.join(u'\n');
}

} // namespace morvek::base
