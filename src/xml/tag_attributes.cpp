/*
 * Splits the text of an opening tag into its name and its name=value attributes, stripping the
 * quotes from each value.
 */
#include "xml/tag_attributes.h"

#include "base/ascii.h"
#include "base/tokenize.h"
#include "base/trim.h"

namespace morvek::xml {
namespace {

constexpr QStringView kBlanks = u" \t";

// Strips any number of quotes from each end before trimming, so "\" x \"" becomes "x".
QString Unquoted(QStringView value) {
    QStringView text = value;
    while (text.endsWith(u'"')) {
        text.chop(1);
    }
    while (text.startsWith(u'"')) {
        text = text.sliced(1);
    }
    return base::Trim(text);
}

} // namespace

bool ParseOpeningTag(QStringView tagText, QStringView& name, QMap<QString, QString>& attributes) {
    qsizetype split = 0;
    while (split < tagText.size() && tagText[split] != u' ' && tagText[split] != u'\t') {
        ++split;
    }
    name = tagText.left(split);
    // Text without a blank or tab is a bare name with no attributes.
    if (split == tagText.size()) {
        return true;
    }
    for (const QString& token : base::Tokenize(tagText.sliced(split + 1), kBlanks)) {
        const qsizetype equals = token.indexOf(u'=');
        // Attributes inserted before this token stay in the map.
        if (equals < 0) {
            return false;
        }
        // Keys are trimmed and upper-cased, so "name = x" and "NAME=x" fill the same entry.
        attributes.insert(base::ToUpperAscii(base::Trim(QStringView(token).left(equals))),
                          Unquoted(base::Trim(QStringView(token).sliced(equals + 1))));
    }
    return true;
}

} // namespace morvek::xml
