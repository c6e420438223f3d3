#pragma once

#include "xml/tag_data.h"

#include <QString>

namespace morvek::pagegen {

// What a page's record refers to.
enum class ReferenceKind {
    Background, // the page's background image
    StyleSheet,
    Image,
    Film,
    Link, // a LINKAKTION target, "app:" and "prog:" values as written
    Program,
};

// Watches a conversion's references instead of following them: while a context has one, the
// converter reports every path and link target of the page as it resolves it, converts no
// linked page and writes no file of its own.
class PageReferences {
public:
    virtual ~PageReferences() = default;
    virtual void Referenced(ReferenceKind kind, const xml::CTagData& record,
                            const QString& target) = 0;
};

} // namespace morvek::pagegen
