#pragma once

#include "xml/tag_data.h"

#include <QString>
#include <optional>

namespace morvek::pagegen {

struct CPageConverter;

// The href of a LINKAKTION record: "app:" and "prog:" values as written, everything else
// resolved; an HTML(page) value is converted at once and becomes the generated file, unless
// the context only watches references.
QString ResolveLinkTarget(CPageConverter& converter, const xml::CTagData& record);

// The page path of an HTML(path) target, or nothing for any other target.
std::optional<QString> LinkedPage(const QString& target);

} // namespace morvek::pagegen
