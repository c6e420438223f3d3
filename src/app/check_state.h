#pragma once

#include "app/check_report.h"
#include "config/variable_store.h"
#include "xml/tag_data.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>

namespace morvek::config {
struct CPortal;
}

namespace morvek::app {

// A page file to check, with the place that names it.
struct PendingPage {
    QString path;
    CheckPlace origin;
};

// What the parts of a portal check share: the report, the opened portal's variables and
// rights, what the global files define, the files read and the pages still to check.
struct CheckState {
    CheckState(const config::CPortal& openedPortal, CheckReport& target);

    // Warns of every %Name% in the value that expands to nothing here and that no section of
    // a global file defines.
    void CheckVariables(const CheckPlace& place, const QString& value);
    // Warns of every right that a condition of the records names and no global file defines,
    // and returns the records without their IF and IFNOT tags, so that every branch is checked.
    xml::CTagDataArray WithoutConditions(const QString& file, const xml::CTagDataArray& records);
    // Web, file and other addresses with a scheme are never fetched: listed as not checked.
    // False for any other text.
    bool ListAddress(const CheckPlace& place, const QString& target);
    // Notes a file as read (or about to be read); false when it was read before.
    bool NoteRead(const QString& path);
    // Queues a page file for checking, once.
    void AddPage(const QString& path, const CheckPlace& origin);

    const config::CPortal& portal;
    CheckReport& report;
    CheckMessages messages;
    config::CVariableStore variables;
    QSet<QString> globalVariableNames; // upper case
    QSet<QString> readFiles;           // by platform::FileIdentity
    std::deque<PendingPage> pages;
};

// Whether a portal path names an existing regular file on this host.
bool NamesFile(const QString& portalPath);

// Checks the pages that CheckState::pages holds, and those that their links reach.
void CheckPages(CheckState& state);

} // namespace morvek::app
