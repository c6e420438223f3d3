#pragma once

#include "base/command_id.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <limits>

// Every setting of the program, with its section, key, type, default and the range the user
// interface offers, read and written through the installed host's settings. These names are
// stored in the user's settings and shared with earlier versions: never rename them.
namespace morvek::platform::settings {

// A whole number; a stored value outside the range is used as it is.
struct IntSetting {
    QStringView section;
    QStringView key;
    int defaultValue;
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
};

// A text, stored as typed; the range is that of the number it holds, as the user interface
// offers it.
struct TextSetting {
    QStringView section;
    QStringView key;
    QStringView defaultValue;
    int minimum;
    int maximum;
};

// A record the program writes and reads back whole; empty when none is stored.
struct BytesSetting {
    QStringView section;
    QStringView key;
};

// The platform's workspace state: the look and the area bar's animation live there too.
inline constexpr QStringView kWorkspace = u"Workspace";

inline constexpr IntSetting kApplicationLook{kWorkspace, u"ApplicationLook",
                                             base::ID_LOOK_OFFICE_2007_BLUE, base::ID_LOOK_FIRST,
                                             base::ID_LOOK_LAST};
inline constexpr IntSetting kOutlookAnimation{kWorkspace, u"OutlookAnimation", 1, 0, 1};

inline constexpr IntSetting kAreaBarWidth{u"Frame", u"BreiteOutlookBar", 250};
inline constexpr IntSetting kTextZoom{u"Frame", u"ZoomHtml", 2, 0, 4};
inline constexpr TextSetting kNavFontSize{u"Frame", u"NavFontSize", u"14", 11, 18};
inline constexpr BytesSetting kWindowPlacement{u"Frame", u"Fenster"};

inline constexpr IntSetting kLogFontSize{u"DlgDebug", u"FontSize", 11, 11, 29};

inline constexpr IntSetting kPagesTakeLookColour{u"DlgAnpassen", u"CheckFarbe", 0, 0, 1};
inline constexpr IntSetting kCalendarTab{u"DlgAnpassen", u"CheckKalender", 0, 0, 1};

int Read(const IntSetting& setting);
void Write(const IntSetting& setting, int value);
QString Read(const TextSetting& setting);
void Write(const TextSetting& setting, const QString& value);
QByteArray Read(const BytesSetting& setting);
void Write(const BytesSetting& setting, const QByteArray& value);

// Whether the user chose pages coloured after the look: only the value 1 counts.
bool PagesTakeLookColour();

// Deletes the workspace section with all its values.
void ClearWorkspace();

// Where the company publishes updates (section "Update", key "Quelle"): a folder, also as a
// portal path, or an https address; empty when none is set.
QString UpdateSource();

// The mount point of drive `letter` (upper case, section "Drives"); empty when unmapped.
QString DriveMountPoint(const QString& letter);
// The mount point of "host/share" (section "Shares"), also when written in lower case;
// empty when unmapped.
QString ShareMountPoint(const QString& hostAndShare);

} // namespace morvek::platform::settings
