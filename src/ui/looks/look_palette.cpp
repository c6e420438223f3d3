/*
 * Builds a look's palette from its definition. The button and face colours seed the palette, fixed
 * black text on white bases and the look's highlight are set on top, and the disabled colours are
 * derived last from the result.
 */
#include "ui/looks/look_palette.h"

#include "ui/looks/colour_ref.h"
#include "ui/looks/look_definition.h"

namespace morvek::ui {
namespace {

void SetDisabledColours(QPalette& palette) {
    // Disabled text and highlight use the active Dark shade that the palette derived from the
    // button colour.
    const QColor grey = palette.color(QPalette::Active, QPalette::Dark);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Disabled, role, grey);
    }
    // Disabled edits and lists take the window colour instead of white.
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, grey);
}

} // namespace

QPalette LookPalette(int id) {
    const LookDefinition& look = LookDefinitionOf(id);
    const QColor face = ColourFromRef(look.face);
    // Derives light, midlight, mid, dark and shadow from the button colour.
    QPalette palette(ColourFromRef(look.button), face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    // Alternate rows use the face colour made 12 % lighter.
    palette.setColor(QPalette::AlternateBase, face.lighter(112));
    palette.setColor(QPalette::Highlight, ColourFromRef(look.highlight));
    palette.setColor(QPalette::HighlightedText, ColourFromRef(look.highlightedText));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    palette.setColor(QPalette::Link, QColor(0, 0, 204));
    palette.setColor(QPalette::LinkVisited, QColor(102, 0, 153));
    // This must run last, because it reads the Dark and Window colours set above.
    SetDisabledColours(palette);
    return palette;
}

} // namespace morvek::ui
