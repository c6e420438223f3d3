/*
 * Implements the shared helpers of a portal check on top of CheckState: they warn through the one
 * CheckReport about variables and rights that nothing defines, and about addresses that are not
 * fetched. WithoutConditions flattens IF and IFNOT blocks so that later checks see every branch.
 * NoteRead keeps readFiles so that each host file is read once, and AddPage appends to the pages
 * queue that the page check works through.
 */
#include "app/check_state.h"

#include "base/ascii.h"
#include "base/template_text.h"
#include "base/tokenize.h"
#include "config/path_resolution.h"
#include "config/portal.h"
#include "config/record_walk.h"
#include "platform/portal_file.h"
#include "xml/tag_id.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace morvek::app {
namespace {

bool ClosesCondition(const xml::CTagData& record) {
    return config::IsClosing(record, xml::TAG_IF) || config::IsClosing(record, xml::TAG_IFNOT);
}

// "mailto:", "news:" and the like: a scheme of two or more characters (one is a drive letter).
bool HasUrlScheme(const QString& text) {
    // Built once; "mailto:" matches, while "C:\Portal" has a single letter before the colon and
    // does not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

} // namespace

CheckState::CheckState(const config::CPortal& openedPortal, CheckReport& target)
    : portal(openedPortal), report(target), messages(target), variables(openedPortal.variables) {}

void CheckState::CheckVariables(const CheckPlace& place, const QString& value) {
    // The global names are kept in upper case, so each undefined name is upper-cased before the
    // lookup.
    for (const QString& name : variables.UndefinedNames(value)) {
        if (!globalVariableNames.contains(base::ToUpperAscii(name))) {
            report.Warning(place, base::FillTemplate(u"Variable %%%s%% ist nirgends definiert "
                                                     u"und wird durch nichts ersetzt",
                                                     {name}));
        }
    }
}

xml::CTagDataArray CheckState::WithoutConditions(const QString& file,
                                                 const xml::CTagDataArray& records) {
    const QStringList defined = portal.rights.Names();
    xml::CTagDataArray kept;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const xml::CTagData& record = records[i];
        // Closing condition records are dropped and opening ones are dropped after their rights
        // are checked; all other records keep their order.
        if (ClosesCondition(record)) {
            continue;
        }
        if (!config::OpensCondition(record)) {
            kept.Append(record);
            continue;
        }
        const QString names = record.Attribute(QStringLiteral("RECHT"));
        // RECHT may list several rights separated by "|", e.g. "A | B" checks A and B; each is
        // upper-cased before lookup.
        for (const QString& name : base::TrimmedItems(names, u"|")) {
            if (!defined.contains(base::ToUpperAscii(name))) {
                report.Warning({file, record.lineNumber},
                               base::FillTemplate(u"Recht %s ist in der globalen Datei nicht "
                                                  u"definiert",
                                                  {name}));
            }
        }
    }
    return kept;
}

bool CheckState::ListAddress(const CheckPlace& place, const QString& target) {
    // Anything that is neither a web or file address nor carries a scheme is left for the caller
    // to check as a path.
    if (!config::IsWebOrFileAddress(target) && !HasUrlScheme(target)) {
        return false;
    }
    report.Warning(place, base::FillTemplate(u"Adresse nicht geprüft: %s", {target}));
    return true;
}

bool CheckState::NoteRead(const QString& path) {
    // Mapping first and then taking the identity makes two spellings of the same host file count
    // as one; noting before reading stops files that name each other from being read twice.
    const QString identity = platform::FileIdentity(platform::MapPortalFile(path));
    if (readFiles.contains(identity)) {
        return false;
    }
    readFiles.insert(identity);
    return true;
}

void CheckState::AddPage(const QString& path, const CheckPlace& origin) {
    // Appended at the back, so pages come out in the order they were found.
    pages.push_back({path, origin});
}

bool NamesFile(const QString& portalPath) {
    const platform::PortalFile file = platform::MapPortalFile(portalPath);
    // An empty host path means the portal path maps to nothing here.
    return !file.host.isEmpty() && QFileInfo(file.host).isFile();
}

} // namespace morvek::app
