/*
 * Expands printf-style templates in one left-to-right pass: plain text is copied in runs, each "%"
 * is parsed into a Conversion, and each parsed conversion takes the next argument, turned into
 * text, an integer or a double as its type needs, then padded to its width.
 */
#include "base/template_text.h"

namespace morvek::base {
namespace {

// The defaults mean no flags, no width and no precision; precision -1 stands for "not given",
// while 0 is a real precision that empties a %s.
struct Conversion {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    QChar type;
};

// Parses the conversion after a "%" at pattern[i]; returns the index after it, or -1.
qsizetype ParseConversion(QStringView pattern, qsizetype i, Conversion& conv) {
    // Flags may repeat and mix in any order, so "%-0-5d" is read as left-aligned, zero-padded,
    // width 5; left alignment then wins in Format.
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == u'-') {
            conv.leftAlign = true;
        } else if (pattern[i] == u'0') {
            conv.zeroPad = true;
        } else {
            break;
        }
    }
    for (; i < pattern.size() && pattern[i].isDigit(); ++i) {
        // Clamped to 1000 so that a long run of digits cannot overflow int or ask for a huge
        // padding.
        conv.width = qMin(conv.width * 10 + pattern[i].digitValue(), 1000);
    }
    if (i < pattern.size() && pattern[i] == u'.') {
        conv.precision = 0;
        for (++i; i < pattern.size() && pattern[i].isDigit(); ++i) {
            conv.precision = qMin(conv.precision * 10 + pattern[i].digitValue(), 1000);
        }
    }
    if (i >= pattern.size()) {
        return -1;
    }
    // Any other letter, such as %x or %c, makes the conversion be copied as text.
    switch (pattern[i].unicode()) {
    case u's':
    case u'd':
    case u'u':
    case u'f':
        break;
    default:
        return -1;
    }
    conv.type = pattern[i];
    return i + 1;
}

// A double gets six decimals as %f would; int and unsigned become plain decimals.
QString AsText(const TemplateArg& arg) {
    if (const auto* s = std::get_if<QString>(&arg)) {
        return *s;
    }
    if (const auto* d = std::get_if<double>(&arg)) {
        return QString::number(*d, 'f', 6);
    }
    return std::visit(
        [](const auto& v) -> QString {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
                return QString::number(v);
            } else {
                return v;
            }
        },
        arg);
}

double AsDouble(const TemplateArg& arg) {
    if (const auto* s = std::get_if<QString>(&arg)) {
        return s->toDouble();
    }
    return std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) {
                return static_cast<double>(v);
            } else {
                return 0.0;
            }
        },
        arg);
}

// Text is read whole by toLongLong, so "12abc" or "" give 0; a double is truncated toward zero, so
// 2.9 gives 2 and -2.9 gives -2.
long long AsInteger(const TemplateArg& arg) {
    if (const auto* s = std::get_if<QString>(&arg)) {
        return s->toLongLong();
    }
    return static_cast<long long>(AsDouble(arg));
}

QString Format(const Conversion& conv, const TemplateArg& arg) {
    QString body;
    switch (conv.type.unicode()) {
    case u's':
        body = AsText(arg);
        if (conv.precision >= 0) {
            body.truncate(conv.precision);
        }
        break;
    case u'd':
        body = QString::number(AsInteger(arg));
        break;
    case u'u':
        // The long long is cut to unsigned, so with a 32-bit unsigned an argument of -1 prints as
        // 4294967295.
        body = QString::number(static_cast<unsigned>(AsInteger(arg)));
        break;
    default:
        // Reached only for %f, since ParseConversion lets no other type through.
        body = QString::number(AsDouble(arg), 'f', conv.precision >= 0 ? conv.precision : 6);
        break;
    }
    if (body.size() >= conv.width) {
        return body;
    }
    if (conv.leftAlign) {
        return body.leftJustified(conv.width);
    }
    // Zero padding goes after the sign: -5 with "%04d" gives "-005". For %s the flag is ignored
    // and blanks pad on the left.
    if (conv.zeroPad && conv.type != u's') {
        const bool sign = body.startsWith(u'-');
        const QString digits = body.mid(sign ? 1 : 0);
        return (sign ? QStringLiteral("-") : QString()) +
               digits.rightJustified(conv.width - (sign ? 1 : 0), u'0');
    }
    return body.rightJustified(conv.width);
}

// The room the result needs when every argument is text used as it stands.
qsizetype ExpectedSize(QStringView pattern, std::initializer_list<TemplateArg> args) {
    qsizetype size = pattern.size();
    for (const TemplateArg& arg : args) {
        if (const auto* s = std::get_if<QString>(&arg)) {
            size += s->size();
        }
    }
    return size;
}

} // namespace

QString FillTemplate(QStringView pattern, std::initializer_list<TemplateArg> args) {
    QString result;
    AppendTemplate(result, pattern, args);
    return result;
}

void AppendTemplate(QString& result, QStringView pattern, std::initializer_list<TemplateArg> args) {
    // A text of its own gets its room at once; a long output grows as it always does.
    if (result.isEmpty()) {
        result.reserve(ExpectedSize(pattern, args));
    }
    auto next = args.begin();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%') {
            // The text up to the next conversion goes over in one piece; templates are short,
            // so a plain loop finds its end sooner than a general search.
            qsizetype runEnd = i + 1;
            while (runEnd < pattern.size() && pattern[runEnd] != u'%') {
                ++runEnd;
            }
            result.append(pattern.sliced(i, runEnd - i));
            i = runEnd - 1;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            result.append(u'%');
            ++i;
            continue;
        }
        Conversion conv;
        const qsizetype end = ParseConversion(pattern, i + 1, conv);
        // The "%" alone is copied and the loop goes on from the next character, so "%x" comes out
        // as "%x" and a "%5" at the end as "%5".
        if (end < 0) {
            result.append(u'%');
            continue;
        }
        // A conversion with no argument left is consumed and writes nothing; arguments beyond the
        // last conversion are ignored.
        if (next != args.end()) {
            result.append(Format(conv, *next++));
        }
        i = end - 1;
    }
}

} // namespace morvek::base
