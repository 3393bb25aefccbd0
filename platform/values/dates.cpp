/*
 * Builds dates from parts with carry-over, writes dates and times by letter patterns, and reads
 * regional date texts. Locale lookups in the pattern writer are lazy: the system locale is built
 * only for "/" or ":", and the user's locale only for a name. German short names come from fixed
 * tables rather than from Qt. Every date these functions build or accept must fall in the years
 * 100 to 9999.
 */
#include "platform/values/dates.h"

#include "platform/system/error.h"
#include "platform/system/user_language.h"
#include "platform/values/text_rules.h"

#include <QRegularExpression>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace values {
namespace {

constexpr std::array<const char16_t*, 12> kGermanShortMonths{
    u"Jan", u"Feb", u"Mrz", u"Apr", u"Mai", u"Jun", u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
constexpr std::array<const char16_t*, 7> kGermanShortDays{u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So"};

// Raises error number kInvalidProcedureCall with its text.
[[noreturn]] void invalidArgument() { throw os::Error(os::kInvalidProcedureCall, os::errorText(os::kInvalidProcedureCall)); }

bool inDateRange(int year) { return year >= 100 && year <= 9999; }

// The first character of the regional format that is no letter.
QChar separatorOf(const QString& format, QChar fallback) {
  for (QChar c : format)
    if (!c.isLetter()) return c;
  return fallback;
}

QString twoDigits(int n) {
  if (n < 0 || n > 99) return QString::number(n);
  const QChar digits[] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
  return QString(digits, 2);
}

// How many of the same letter (case ignored) stand at the position, at most `most`.
int runOf(QStringView pattern, qsizetype at, int most) {
  const QChar letter = pattern[at].toLower();
  int n = 0;
  while (n < most && at + n < pattern.size() && pattern[at + n].toLower() == letter) ++n;
  return n;
}

}  // namespace

QDate dateFromParts(int year, int month, int day) {
  if (year >= 0 && year <= 29) year += 2000;
  else if (year >= 30 && year <= 99) year += 1900;
  // Whole months first, in 64 bits so that no part overflows, then the days.
  const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
  // Floor division, also for negative month counts. For year 2024 and month 0, months is 24287 and
  // firstYear 2023, so 24287 - 2023 * 12 = 11 gives December 2023.
  const qint64 firstYear = months >= 0 ? months / 12 : -((-months + 11) / 12);
  // Checked before the narrowing to int. 99 and 10000 are let through because the days may still
  // carry the date into 100 or back into 9999; the final range is checked below.
  if (firstYear < 99 || firstYear > 10000) invalidArgument();
  // Starts at day 1 and adds day - 1, so day 32 of January is 1 February and day 0 the month
  // before's last day.
  const QDate date = QDate(int(firstYear), int(months - firstYear * 12) + 1, 1).addDays(qint64(day) - 1);
  if (!date.isValid() || !inDateRange(date.year())) invalidArgument();
  return date;
}

QString shortMonthName(const QLocale& language, int month) {
  // The month must be 1 to 12 (the weekday below 1 to 7): the German tables are indexed without a
  // check.
  if (language.language() == QLocale::German) return QString::fromUtf16(kGermanShortMonths[month - 1]);
  return language.standaloneMonthName(month, QLocale::ShortFormat);
}

QString shortDayName(const QLocale& language, int weekday) {
  if (language.language() == QLocale::German) return QString::fromUtf16(kGermanShortDays[weekday - 1]);
  return language.standaloneDayName(weekday, QLocale::ShortFormat);
}

namespace {

// A date alone is written without a clock time in the time zone, and a pattern of numbers
// alone asks no locale: either costs more than the writing itself.
// Names in the language given, else in the user's.
QString formatDateAndTime(QDate date, QTime time, QStringView pattern, std::optional<QLocale> languageLocale = {}) {
  std::optional<QLocale> regionalLocale;
  // Each locale is built on first use only, so a pattern of numbers alone never asks the system
  // for one.
  const auto regional = [&]() -> const QLocale& {
    return regionalLocale ? *regionalLocale : regionalLocale.emplace(QLocale::system());
  };
  const auto language = [&]() -> const QLocale& {
    return languageLocale ? *languageLocale : languageLocale.emplace(os::userLocale());
  };
  QString out;
  out.reserve(pattern.size() + 8);
  bool afterHour = false;  // m and mm are minutes here
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern[i];
    const char16_t letter = c.toLower().unicode();
    int n = 0;
    QString token;
    switch (letter) {
      case u'd':
        // A run of five "d" is read as "dddd" followed by a new run of one "d".
        n = runOf(pattern, i, 4);
        token = n == 1   ? QString::number(date.day())
                : n == 2 ? twoDigits(date.day())
                : n == 3 ? shortDayName(language(), date.dayOfWeek())
                         : language().dayName(date.dayOfWeek(), QLocale::LongFormat);
        break;
      case u'm':
        // A run after "h" or "hh" is at most two long, because minutes have no names.
        n = runOf(pattern, i, afterHour ? 2 : 4);
        if (afterHour) token = n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        else
          token = n == 1   ? QString::number(date.month())
                  : n == 2 ? twoDigits(date.month())
                  : n == 3 ? shortMonthName(language(), date.month())
                           : language().monthName(date.month(), QLocale::LongFormat);
        break;
      case u'y':
        n = runOf(pattern, i, 4);
        if (n == 4) token = QString::number(date.year());
        else if (n >= 2) token = twoDigits(date.year() % 100), n = 2;
        else n = 0;  // a single y is no token of ours
        break;
      case u'h':
      case u'n':
      case u's': {
        n = runOf(pattern, i, 2);
        const int value = letter == u'h' ? time.hour() : letter == u'n' ? time.minute() : time.second();
        token = n == 1 ? QString::number(value) : twoDigits(value);
        break;
      }
      default:
        break;
    }
    if (n > 0) {
      out += token;
      // Only a token ends the hour's effect; literal characters do not. So in "hh:mm" the ":"
      // keeps "mm" as minutes, while in "hh dd mm" it is the month.
      afterHour = letter == u'h';
      i += n;
      continue;
    }
    if (c == u'"') {
      const qsizetype end = pattern.indexOf(u'"', i + 1);
      // A quote that is never closed runs to the end of the pattern.
      const qsizetype stop = end < 0 ? pattern.size() : end;
      out += pattern.sliced(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == u'\\') {
      // A backslash at the end writes nothing.
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    // The separator is the first non-letter of the system's short format; for "dd.MM.yy" it is
    // ".".
    if (c == u'/') out += separatorOf(regional().dateFormat(QLocale::ShortFormat), u'/');
    else if (c == u':') out += separatorOf(regional().timeFormat(QLocale::ShortFormat), u':');
    else out += c;
    ++i;
  }
  return out;
}

}  // namespace

QString formatDate(const QDateTime& at, QStringView pattern) { return formatDateAndTime(at.date(), at.time(), pattern); }

// A date alone is written with the clock time 0:00.
QString formatDate(QDate date, QStringView pattern) { return formatDateAndTime(date, QTime(0, 0), pattern); }

QString formatDate(QDate date, QStringView pattern, const QLocale& language) {
  return formatDateAndTime(date, QTime(0, 0), pattern, language);
}

namespace {

// The month (1 to 12) whose full or short name the text is, letter case ignored; 0 for none.
int monthNamed(QStringView name, const QLocale& regional) {
  // A trailing dot is dropped on both the text and each known name, so "Jan." matches "Jan".
  if (name.endsWith(u'.')) name.chop(1);
  for (int month = 1; month <= 12; ++month) {
    // Four candidates per month: the long name in context, the long standalone name, the
    // platform's short name (the fixed table in German), and Qt's short name.
    const QString names[] = {regional.monthName(month, QLocale::LongFormat),
                             regional.standaloneMonthName(month, QLocale::LongFormat),
                             shortMonthName(regional, month),
                             regional.monthName(month, QLocale::ShortFormat)};
    for (QString known : names) {
      if (known.endsWith(u'.')) known.chop(1);
      // An empty name never matches; the first month with a match wins.
      if (!known.isEmpty() && name.compare(known, Qt::CaseInsensitive) == 0) return month;
    }
  }
  return 0;
}

}  // namespace

std::optional<QDate> readRegionalDate(QStringView text) {
  static const QRegularExpression numeric(uR"(^(\d{1,2})\.(\d{1,2})\.(\d{4})$)"_s);
  static const QRegularExpression named(uR"(^(?:(\d{1,2})\.\s*)?(\p{L}+\.?)\s+(\d{4})$)"_s);
  const QStringView trimmed = trimBlanks(text);
  QDate date;
  if (const auto m = numeric.match(trimmed); m.hasMatch()) {
    // Parts out of range give an invalid QDate, so "31.2.2024" fails at the check below rather
    // than carrying over.
    date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  } else if (const auto m = named.match(trimmed); m.hasMatch()) {
    const int month = monthNamed(m.capturedView(2), QLocale::system());
    if (month == 0) return std::nullopt;
    // Without a day, the first of the month is taken.
    date = QDate(m.captured(3).toInt(), month, m.hasCaptured(1) ? m.captured(1).toInt() : 1);
  }
  // The four-digit year can still be below 100, so "1.1.0050" gives nothing.
  if (!date.isValid() || !inDateRange(date.year())) return std::nullopt;
  return date;
}

}  // namespace values
