/*
 * Decides, for each navigation target, whether the viewer carries it out itself instead of the
 * browser: "app:" actions, "prog:" entries of the page's program table, or files with a listed
 * extension, which are launched as processes or opened by the desktop. Targets that a web page
 * asks for are logged and cancelled but never carried out. Folder targets go to the desktop's file
 * manager, and navigations and hovered program links are written to the log.
 */
#include "links/link_dispatch.h"

#include "base/ascii.h"
#include "base/log.h"
#include "base/template_text.h"
#include "base/tokenize.h"
#include "links/logging.h"
#include "links/program_launch.h"
#include "pagegen/program_table.h"
#include "platform/file_search.h"
#include "platform/host.h"
#include "platform/path_mapping.h"
#include "platform/portal_path.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace morvek::links {
namespace {

constexpr QStringView kAppPrefix = u"app:";
constexpr QStringView kProgPrefix = u"prog:";

// A file named by a target whose extension is in the extension list.
struct ListedFile {
    QString path;          // as written, or as the file search found it
    QString extension;     // with its dot
    QString workingFolder; // drive and folder of the path as written
    QStringList parameters;
};

// An empty extension never matches, even when the list holds an empty entry.
bool IsListed(const QString& extension, const QStringList& extensions) {
    return !extension.isEmpty() &&
           std::any_of(extensions.cbegin(), extensions.cend(),
                       [&extension](const QString& e) { return base::EqualsNoCase(e, extension); });
}

// The file of a target "path#parameter#...": the path as written when it exists, else the
// file of its name that the system's search finds. Addresses are the browser's, even when a
// file of their name is at hand.
std::optional<ListedFile> FindListedFile(const QString& target, const QStringList& extensions) {
    // For "C:\a\b.exe#-v#-q" the path is "C:\a\b.exe" and the parameters are "-v" and "-q".
    const QStringList pieces = base::TrimmedItems(target, u"#");
    if (pieces.isEmpty()) {
        return std::nullopt;
    }
    const QString& written = pieces.first();
    const platform::CPathParts parts = platform::SplitPath(written);
    if (IsAddress(written) || !IsListed(parts.extension, extensions)) {
        return std::nullopt;
    }
    // Only name and extension are searched for, so a file of the same name elsewhere can take the
    // place of a missing written path.
    const QString path = platform::PortalPathExists(written)
                             ? written
                             : platform::SearchFile(parts.name + parts.extension);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // The working folder comes from the written path, even when the search found the file
    // elsewhere.
    return ListedFile{path, parts.extension, parts.drive + parts.folder, pieces.mid(1)};
}

// Each parameter followed by one blank.
QString ParameterText(const QStringList& parameters) {
    QString text;
    for (const QString& parameter : parameters) {
        // With "-v" and "-q" this gives "-v -q ", trailing blank included.
        text += parameter + u' ';
    }
    return text;
}

void OpenListedFile(const ListedFile& file) {
    // Only ".exe" files get their parameters and working folder; other listed files are opened by
    // the desktop without them.
    if (base::EqualsNoCase(file.extension, u".exe")) {
        LaunchProcess(file.workingFolder, file.path, ParameterText(file.parameters), 0);
    } else {
        platform::CurrentHost().programs->ShellExecute(
            {platform::ShellVerb::Open, file.path, {}, {}, true});
    }
}

void RunAppAction(QStringView action, ViewerWindow& window) {
    // Case is ignored, so "app:OK" also closes; other actions do nothing but are still cancelled.
    if (base::EqualsNoCase(action, u"ok")) {
        window.PostCloseRequest();
    }
}

void RunProgramLink(const QString& target, const pagegen::ProgramTable& programs) {
    // The whole target, "prog:" included, is the key that is looked up.
    if (const pagegen::CProgramEntry* entry = programs.Find(target)) {
        StartProgramEntry(*entry);
    } else {
        qCDebug(lcLinks) << "the page's program table has no entry for" << target;
    }
}

} // namespace

bool DispatchLinkAction(const QString& target, NavigationOrigin origin,
                        const LinkContext& context) {
    LogNavigation(target);
    const bool isApp = base::StartsWithNoCase(target, kAppPrefix);
    // A target starting with "app:" is never taken for a "prog:" one, and only targets with
    // neither prefix are looked up as files.
    const bool isProg = !isApp && base::StartsWithNoCase(target, kProgPrefix);
    const std::optional<ListedFile> file =
        isApp || isProg ? std::nullopt : FindListedFile(target, context.extensions);
    // Anything that is no action stays with the browser, also when a web page asked for it.
    if (!isApp && !isProg && !file) {
        return false;
    }
    // The origin is checked only once the target is known to be an action, so a web page's action
    // is refused and still cancelled by returning true.
    if (origin == NavigationOrigin::WebPage) {
        base::AppendLog(QStringLiteral("Linkaktion einer Webseite abgewiesen: ") + target);
        qCInfo(lcLinks) << "refused the link action of a web page:" << target;
    } else if (isApp) {
        RunAppAction(QStringView(target).mid(kAppPrefix.size()), context.window);
    } else if (isProg) {
        RunProgramLink(target, context.programs);
    } else {
        OpenListedFile(*file);
    }
    return true;
}

bool OpenFolderTarget(const QString& target, NavigationOrigin origin) {
    // Only the text before the first '#' names the folder; "C:\data#x" gives "C:\data".
    const QString path = target.section(u'#', 0, 0).trimmed();
    if (origin == NavigationOrigin::WebPage || path.isEmpty() || IsAddress(path) ||
        !QFileInfo(platform::HostPath(path)).isDir()) {
        return false;
    }
    return LaunchViaShell(path, {}, {}, 0);
}

void LogNavigation(const QString& target) {
    base::AppendLog(QStringLiteral("Navigation: ") + target);
}

void LogProgramLink(const QString& statusText, const pagegen::ProgramTable& programs) {
    // Other status texts, such as plain addresses, are not logged here.
    if (!base::StartsWithNoCase(statusText, kProgPrefix)) {
        return;
    }
    base::AppendLog(statusText);
    if (const pagegen::CProgramEntry* entry = programs.Find(statusText)) {
        base::AppendLog(base::FillTemplate(
            u"Programm=%s\r\nParameter=%s\r\nArbeitsverzeichnis=%s\r\nFlags=%s\r\n",
            {entry->program, entry->parameter, entry->workingFolder, entry->flags}));
    }
}

} // namespace morvek::links
