#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The texts of database values, as the table shows them and sorts them back.
namespace morvek::database {

// "%d": the decimal digits with a minus sign for negative values.
QString FormatInteger(qint64 value);
// "%f": six decimals and a point, whatever the locale.
QString FormatReal(double value);
// "true" or "false".
QString FormatBoolean(bool value);

// A date and time as the database delivers it, the fraction of the second left out.
struct DateTimeFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The value in the default locale's short date format (with a four-digit year) and, unless
// it is midnight, its long time format without the time zone; "Invalid DateTime" for a value
// that is no date in the years 100 to 9999.
QString FormatDateTime(const DateTimeFields& value, const QLocale& locale = QLocale());

// A text of FormatDateTime read back; none for one that is no date.
std::optional<QDateTime> ReadDateTime(const QString& text, const QLocale& locale = QLocale());

} // namespace morvek::database
