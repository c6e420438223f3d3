/*
 * Splits the viewer's arguments into switches and plain arguments: IsSwitch decides per argument,
 * ParseParam stores the first plain argument as the start file and the known switches in the start
 * context, and ignores the rest. RawCommandLine rebuilds the argument text, quoting where needed,
 * for the log.
 */
#include "app/command_line.h"

#include "base/ascii.h"
#include "config/start_context.h"
#include "platform/file_search.h"

namespace morvek::app {
namespace {

constexpr QStringView kUserMode = u"BENUTZER";
constexpr QStringView kUser = u"USER=";
constexpr QStringView kServer = u"SERVER=";

} // namespace

bool CMyCommandLineInfo::IsSwitch(const QString& argument) {
    if (!argument.startsWith(u'-') && !argument.startsWith(u'/')) {
        return false;
    }
    // "/usr/portal/start.xml" holds a second "/", so it is the start file; "/user=anna" is a
    // switch unless a file or folder of that name exists.
    return !QStringView(argument).mid(1).contains(u'/') && !platform::PortalPathExists(argument);
}

void CMyCommandLineInfo::ParseCommandLine(const QStringList& arguments,
                                          config::CStartContext& context) {
    for (const QString& argument : arguments) {
        const bool isSwitch = IsSwitch(argument);
        // The switch character is stripped here, so ParseParam sees e.g. "USER=anna".
        ParseParam(isSwitch ? argument.mid(1) : argument, isSwitch, context);
    }
}

void CMyCommandLineInfo::ParseParam(const QString& text, bool isSwitch,
                                    config::CStartContext& context) {
    if (!isSwitch) {
        // Only the first plain argument names the start file.
        if (fileName.isEmpty()) {
            fileName = text;
            shellCommand = ShellCommand::FileOpen;
        }
        return;
    }
    // Matching is by prefix without case, so "benutzer" and "BENUTZERX" both set user mode;
    // unknown switches fall through unchanged.
    if (base::StartsWithNoCase(text, kUserMode)) {
        context.userMode = true;
    } else if (base::StartsWithNoCase(text, kUser)) {
        // The value is upper-cased: "USER=anna" stores "ANNA".
        context.userName = base::ToUpperAscii(QStringView(text).mid(kUser.size()));
    } else if (base::StartsWithNoCase(text, kServer)) {
        context.serverName = base::ToUpperAscii(QStringView(text).mid(kServer.size()));
        context.serverFromCommandLine = context.serverName;
    }
    // The toolkit has no standard switches of its own to hand other switches to.
}

QString RawCommandLine(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) {
        // Only empty arguments and those with a space or tab are quoted: {"a b", ""} gives "\"a
        // b\" \"\"".
        const bool needsQuotes =
            argument.isEmpty() || argument.contains(u' ') || argument.contains(u'\t');
        quoted.append(needsQuotes ? u'"' + argument + u'"' : argument);
    }
    return quoted.join(u' ');
}

} // namespace morvek::app
