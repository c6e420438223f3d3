/*
 * Computes the href of a link record: values starting with app: or prog: (any case) stay as
 * written, and everything else is resolved through the converter. An HTML(page) target is
 * converted into a generated file unless a reference watcher is set, in which case the resolved
 * target is only reported to it.
 */
#include "pagegen/link_target.h"

#include "base/ascii.h"
#include "base/trim.h"
#include "pagegen/page_converter.h"

namespace morvek::pagegen {
namespace {

QString ResolveTarget(CPageConverter& converter, const QString& value) {
    if (base::StartsWithNoCase(value, u"app:") || base::StartsWithNoCase(value, u"prog:")) {
        return value;
    }
    const QString target = converter.Resolve(value);
    if (converter.document.references) {
        return target;
    }
    if (const std::optional<QString> page = LinkedPage(target)) {
        // When the conversion gives nothing (the page is already in the chain, the link limit is
        // reached, or the conversion failed), the link keeps its resolved target.
        return ConvertPage(converter.document, *page).value_or(target);
    }
    return target;
}

} // namespace

std::optional<QString> LinkedPage(const QString& target) {
    const QString text = base::Trim(target);
    const qsizetype open = text.indexOf(u'(');
    if (!text.endsWith(u')') || !base::StartsWithNoCase(text, u"HTML") || open < 0) {
        return std::nullopt;
    }
    // Takes what lies between the first "(" and the final ")": for "HTML(a.xml)" open is 4 and
    // size 11, so mid(5, 5) gives "a.xml".
    return text.mid(open + 1, text.size() - 1 - (open + 1));
}

QString ResolveLinkTarget(CPageConverter& converter, const xml::CTagData& record) {
    const QString target = ResolveTarget(converter, record.value.toString());
    if (converter.document.references) {
        converter.document.references->Referenced(ReferenceKind::Link, record, target);
    }
    return target;
}

} // namespace morvek::pagegen
