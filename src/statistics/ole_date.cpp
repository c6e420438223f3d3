#include "statistics/ole_date.h"

#include <cmath>
#include <optional>

namespace morvek::statistics {
namespace {

constexpr int kSecondsPerDay = 86400;
// A little wider than the years 100 to 9999, so that the day count fits any integer type.
constexpr double kMaxDayCount = 3.0e6;

QDate OleEpoch() {
    return QDate(1899, 12, 30);
}

struct CalendarTime {
    QDate date;
    QTime time;
};

// The integer part counts days (negative before the epoch); the fraction is the time of day
// whatever the sign, so -1.25 is 29 December 1899, 06:00.
std::optional<CalendarTime> FromOleDate(double oleDate) {
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > kMaxDayCount) {
        return std::nullopt;
    }
    const double days = std::trunc(oleDate);
    qint64 seconds = std::llround(std::fabs(oleDate - days) * kSecondsPerDay);
    QDate date = OleEpoch().addDays(static_cast<qint64>(days));
    if (seconds >= kSecondsPerDay) {
        date = date.addDays(1);
        seconds -= kSecondsPerDay;
    }
    if (date.year() < 100 || date.year() > 9999) {
        return std::nullopt;
    }
    return CalendarTime{date, QTime(0, 0).addSecs(static_cast<int>(seconds))};
}

} // namespace

double ToOleDate(QDate date, QTime time) {
    const auto days = static_cast<double>(OleEpoch().daysTo(date));
    const double fraction = (time.msecsSinceStartOfDay() / 1000) / double(kSecondsPerDay);
    return days < 0 ? days - fraction : days + fraction;
}

bool IsValidOleDate(double oleDate) {
    return FromOleDate(oleDate).has_value();
}

QString FormatOleDate(double oleDate) {
    const std::optional<CalendarTime> value = FromOleDate(oleDate);
    if (!value) {
        return QStringLiteral("Invalid DateTime");
    }
    int year = 0;
    int month = 0;
    int day = 0;
    value->date.getDate(&year, &month, &day);
    // "dd.MM.yyyy HH:mm:ss", written digit by digit.
    QString text(19, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](int number, int digits, char16_t after) {
        for (int i = digits - 1; i >= 0; --i) {
            out[i] = QChar(static_cast<char16_t>(u'0' + number % 10));
            number /= 10;
        }
        out += digits;
        if (after != 0) {
            *out++ = QChar(after);
        }
    };
    put(day, 2, u'.');
    put(month, 2, u'.');
    put(year, 4, u' ');
    put(value->time.hour(), 2, u':');
    put(value->time.minute(), 2, u':');
    put(value->time.second(), 2, 0);
    return text;
}

} // namespace morvek::statistics
