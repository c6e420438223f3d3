/*
 * Wraps generated HTML in a div for the lifetime of an object: the constructor writes the opening
 * tag only when it is needed, and the destructor writes the matching closing tag. Wrappers
 * declared one after another nest, since destructors close them in reverse order.
 */
#include "pagegen/element_wrappers.h"

#include "base/template_text.h"

namespace morvek::pagegen {
namespace {

const QString kClassAttribute = QStringLiteral("CLASS");

} // namespace

ClassWrapper::ClassWrapper(QString& target, const xml::CTagData& openingRecord)
    : output(target), wrapped(openingRecord.attributes.contains(kClassAttribute)) {
    if (wrapped) {
        base::AppendTemplate(output, u"<div class=\"%s\">\r\n",
                             {openingRecord.Attribute(kClassAttribute)});
    }
}

ClassWrapper::~ClassWrapper() {
    if (wrapped) {
        output += u"</div>\r\n";
    }
}

AlignmentDivision::AlignmentDivision(QString& target, const QString& align)
    : output(target), aligned(!align.isEmpty()) {
    if (aligned) {
        base::AppendTemplate(output, u"<div align=\"%s\">\r\n", {align});
    }
}

AlignmentDivision::~AlignmentDivision() {
    if (aligned) {
        output += u"</div>\r\n";
    }
}

} // namespace morvek::pagegen
