#include "ui/looks/look_definition.h"

#include "base/command_id.h"

#include <algorithm>
#include <array>

namespace morvek::ui {
namespace {

constexpr QStringView kFusion = u"Fusion";
constexpr QStringView kWindows = u"Windows";
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kBlack = 0x00000000;

// Colours as 0x00BBGGRR. The faces follow the bars of the looks they are named after; the
// highlights are chosen to read well on the white lists and edits of every look.
constexpr std::array<LookDefinition, 9> kLooks{{
    {base::ID_LOOK_WINDOWS_2000, u"Windows 2000", false, false, kWindows, 0x00C8D0D4, 0x00C8D0D4,
     0x006A240A, kWhite},
    {base::ID_LOOK_OFFICE_XP, u"Office XP", false, false, kFusion, 0x00D1D8DB, 0x00E9EDEE,
     0x00D2BDB6, kBlack},
    {base::ID_LOOK_WINDOWS_XP, u"Windows XP", true, false, kFusion, 0x00D8E9EC, 0x00EAF4F5,
     0x00C56A31, kWhite},
    {base::ID_LOOK_OFFICE_2003, u"Office 2003", false, true, kFusion, 0x00F9DAC3, 0x00FEECDD,
     0x008CD5FF, kBlack},
    {base::ID_LOOK_VS_2005, u"Visual Studio .NET 2005", false, true, kFusion, 0x00D7E5E5,
     0x00EDF3F3, 0x00EED2C1, kBlack},
    {base::ID_LOOK_OFFICE_2007_BLUE, u"Office 2007 (Stil '&Blau')", false, true, kFusion,
     0x00FFDBBF, 0x00FFECDD, 0x00A85E33, kWhite},
    {base::ID_LOOK_OFFICE_2007_BLACK, u"Office 2007 (Stil 'S&chwarz')", false, true, kFusion,
     0x008D8D8D, 0x00B0B0B0, 0x002D2D2D, kWhite},
    {base::ID_LOOK_OFFICE_2007_SILVER, u"Office 2007 (Stil '&Silber')", false, true, kFusion,
     0x00DDD4D0, 0x00F1EBE8, 0x008D7668, kWhite},
    {base::ID_LOOK_OFFICE_2007_AQUA, u"Office 2007 (Stil '&Aqua')", false, true, kFusion,
     0x00E2DCC0, 0x00F3F0E0, 0x0082702A, kWhite},
}};

// Office 2007 with no style chosen: the blue look's colours, without a menu entry.
constexpr LookDefinition kUnstyledOffice2007 = [] {
    LookDefinition look = kLooks[5];
    look.id = 0;
    look.menuText = {};
    return look;
}();

} // namespace

std::span<const LookDefinition> LookDefinitions() {
    return kLooks;
}

const LookDefinition& LookDefinitionOf(int id) {
    const auto it = std::ranges::find(kLooks, id, &LookDefinition::id);
    return it != kLooks.end() ? *it : kUnstyledOffice2007;
}

} // namespace morvek::ui
