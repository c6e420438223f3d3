#include "base/decimal.h"

#include "base/trim.h"

#include <limits>

namespace morvek::base {
namespace {

constexpr long long kLimit = std::numeric_limits<int>::max();

qsizetype SkipWhiteSpace(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsTrimSpace(text[i])) {
        ++i;
    }
    return i;
}

// The digits from i on, clamped to one above the int range so that its lowest value still
// fits when negated.
long long ReadDigits(QStringView text, qsizetype i) {
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = qMin(value * 10 + (text[i].unicode() - u'0'), kLimit + 1);
    }
    return value;
}

} // namespace

int ReadDecimal(QStringView text) {
    qsizetype i = SkipWhiteSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const long long value = ReadDigits(text, i);
    if (negative) {
        return static_cast<int>(-value);
    }
    return static_cast<int>(qMin(value, kLimit));
}

int ReadUnsignedDecimal(QStringView text) {
    return static_cast<int>(qMin(ReadDigits(text, SkipWhiteSpace(text)), kLimit));
}

} // namespace morvek::base
