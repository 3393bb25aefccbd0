#pragma once
// Dates as the platform builds, shows and reads them: a date from its parts with carry-over,
// the platform's date patterns, and the reading of a date under the regional settings.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace values {

// The date of year, month and day, as the platform's date-from-parts builds it: a year from 0
// to 29 is 2000 to 2029, from 30 to 99 is 1930 to 1999; a month or day beyond its range carries
// over (day 32 of January is 1 February, month 0 is December of the year before, day 0 the last
// day of the month before). A date outside the years 100 to 9999 raises error 5.
QDate dateFromParts(int year, int month, int day);

// The moment written by a date pattern. Tokens, letter case ignored: d dd ddd dddd (day,
// two digits, short and full day name), m mm mmm mmmm (month likewise), yy yyyy, h hh, n nn,
// s ss; m or mm after h or hh are minutes. "/" and ":" are the regional date and time
// separators; text in double quotes and the character after "\" are literal, as is any other
// character. Names are in the user's language.
QString formatDate(const QDateTime& at, QStringView pattern);
QString formatDate(QDate date, QStringView pattern);
// The same with the names in the language given, whatever the user's.
QString formatDate(QDate date, QStringView pattern, const QLocale& language);

// The short name of a month (1 to 12) or of a weekday (1 Monday to 7 Sunday) in a language:
// German has the platform's three-letter names (Mrz, Mai, So), others Qt's stand-alone ones.
QString shortMonthName(const QLocale& language, int month);
QString shortDayName(const QLocale& language, int weekday);

// A date as the regional settings read it: d.m.yyyy with one or two digits for day and
// month, "d. <month> yyyy" or "<month> yyyy" with the month's full or short name, letter case
// ignored, blanks around the text allowed. The form with a two-digit year is never taken.
std::optional<QDate> readRegionalDate(QStringView text);

}  // namespace values
