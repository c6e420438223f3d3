#pragma once

#include "platform/message_sink.h"
#include "xml/tag_reader.h"

#include <QList>
#include <QString>
#include <QTextStream>

namespace morvek::app {

// A place in a portal file that a finding points to; line 0 where no line is known.
struct CheckPlace {
    QString file;
    int line = 0;
};

struct CheckFinding {
    CheckPlace place;
    bool isError = true;
    QString text;
};

// The findings of one check of a portal in the order found, and the number of files read.
class CheckReport final {
public:
    void Error(const CheckPlace& place, const QString& text);
    void Warning(const CheckPlace& place, const QString& text);
    void CountFile() { ++filesRead; }
    qsizetype ErrorCount() const;
    const QList<CheckFinding>& Findings() const { return findings; }
    // One line per finding, "FILE:LINE: Fehler: TEXT" or "...: Warnung: TEXT", then the
    // summary "N Fehler, M Warnungen in K Dateien".
    void Write(QTextStream& out) const;

private:
    QList<CheckFinding> findings;
    int filesRead = 0;
};

// Takes the messages that the code of the viewer shows while the check runs and reports each
// as an error: a reader's message at the line it was reading, any other at the place the check
// is at (where a file that cannot be opened was named).
class CheckMessages final : public platform::MessageSink {
public:
    explicit CheckMessages(CheckReport& target) : report(target) {}
    void ShowMessage(const QString& text) override;

    CheckPlace current;
    // The read in progress, if any.
    const xml::CTagReadState* reading = nullptr;

private:
    CheckReport& report;
};

// Reads a portal file as the viewer does, with its messages reported through `messages`
// (which must be the installed message sink) at the file's lines or, when the file cannot be
// opened, at `origin`. Counts the file when it could be opened.
bool ReadCheckedFile(CheckMessages& messages, CheckReport& report, const QString& path,
                     xml::TagTable table, const CheckPlace& origin, xml::CTagDataArray& records);

} // namespace morvek::app
