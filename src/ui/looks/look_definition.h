#pragma once

#include <QStringView>
#include <span>

namespace morvek::ui {

// Everything that makes up one look: its menu entry, the frame's flags, the Qt style that
// realises it and the colours its palette is built from (Windows colour values, 0x00BBGGRR).
struct LookDefinition {
    int id;
    QStringView menuText;
    bool threeDimensionalTabs;
    bool smartDocking;
    QStringView styleName;
    quint32 face;
    quint32 button;
    quint32 highlight;
    quint32 highlightedText;
};

// The looks 210 to 218 in menu order.
std::span<const LookDefinition> LookDefinitions();
// The definition of `id`; any other id gets Office 2007 without a style.
const LookDefinition& LookDefinitionOf(int id);

} // namespace morvek::ui
