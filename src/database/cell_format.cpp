#include "database/cell_format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>

namespace morvek::database {
namespace {

struct DateTimeFormats {
    QString date;
    QString dateTime;
};

// Short formats of several locales write the year with two digits, which would read back
// into the wrong century; the time zone is no part of a database value.
DateTimeFormats MakeFormats(const QLocale& locale) {
    static const QRegularExpression year(QStringLiteral("y+"));
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString date = locale.dateFormat(QLocale::ShortFormat);
    date.replace(year, QStringLiteral("yyyy"));
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(zone);
    return {date, date + u' ' + time.trimmed()};
}

// Asking the locale for its formats costs more than formatting a value with them.
const DateTimeFormats& FormatsOf(const QLocale& locale) {
    thread_local QLocale cachedLocale = locale;
    thread_local DateTimeFormats cached = MakeFormats(locale);
    if (!(cachedLocale == locale)) {
        cachedLocale = locale;
        cached = MakeFormats(locale);
    }
    return cached;
}

bool IsInDateRange(const QDate& date) {
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

// std::to_chars writes the C locale's digits without the cost of Qt's locale-aware number
// formatting, which a million cells feel.
template <typename... Format>
QString NumberText(Format... format) {
    std::array<char, 400> digits;
    const std::to_chars_result result =
        std::to_chars(digits.data(), digits.data() + digits.size(), format...);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

} // namespace

QString FormatInteger(qint64 value) {
    return NumberText(value);
}

QString FormatReal(double value) {
    return NumberText(value, std::chars_format::fixed, 6);
}

QString FormatBoolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString FormatDateTime(const DateTimeFields& value, const QLocale& locale) {
    const QDate date(value.year, value.month, value.day);
    const QTime time(value.hour, value.minute, value.second);
    if (!IsInDateRange(date) || !time.isValid()) {
        return QStringLiteral("Invalid DateTime");
    }
    const DateTimeFormats& formats = FormatsOf(locale);
    if (time == QTime(0, 0)) {
        return locale.toString(date, formats.date);
    }
    return locale.toString(QDateTime(date, time), formats.dateTime);
}

std::optional<QDateTime> ReadDateTime(const QString& text, const QLocale& locale) {
    const DateTimeFormats& formats = FormatsOf(locale);
    QDateTime value = locale.toDateTime(text, formats.dateTime);
    if (!value.isValid()) {
        const QDate date = locale.toDate(text, formats.date);
        if (!date.isValid()) {
            return std::nullopt;
        }
        value = QDateTime(date, QTime(0, 0));
    }
    return value;
}

} // namespace morvek::database
