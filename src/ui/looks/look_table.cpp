/*
 * Turns the look definitions into style menu entries and bar face colours: LookTable lists every
 * definition in order, while LookOf and LookFaceColour look up a single id.
 */
#include "ui/looks/look_table.h"

#include "ui/looks/look_definition.h"

namespace morvek::ui {
namespace {

LookInfo InfoOf(const LookDefinition& look, int id) {
    return {id, look.menuText.toString(), look.threeDimensionalTabs, look.smartDocking};
}

} // namespace

QList<LookInfo> LookTable() {
    QList<LookInfo> table;
    for (const LookDefinition& look : LookDefinitions()) {
        table.append(InfoOf(look, look.id));
    }
    return table;
}

LookInfo LookOf(int id) {
    // The entry carries the id that was asked for, not the id of the definition found.
    return InfoOf(LookDefinitionOf(id), id);
}

quint32 LookFaceColour(int id) {
    return LookDefinitionOf(id).face;
}

} // namespace morvek::ui
