/*
 * Writes a number by a pattern of digit places "0" and "#", a decimal point, "%" and literals.
 * parse turns the pattern into elements, and formatNumber walks them twice. The first pass counts
 * the whole places, the minimum whole digits, the fraction places and the percent signs. Then it
 * takes the value's shortest decimal digits, shifts them two places for each "%", and rounds half
 * up on those digits. The second pass writes literals, the regional decimal point and the digits
 * in pattern order.
 */
#include "platform/values/number_format.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <vector>

namespace values {
namespace {

struct Element {
  enum Kind { Digit, Point, Literal } kind;
  QChar place;    // '0' or '#'
  QString text;   // of a literal
};

std::vector<Element> parse(QStringView pattern) {
  std::vector<Element> elements;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'0' || c == u'#') {
      elements.push_back({Element::Digit, c, {}});
    } else if (c == u'.') {
      elements.push_back({Element::Point, {}, {}});
    } else if (c == u'"') {
      qsizetype end = pattern.indexOf(u'"', i + 1);
      if (end < 0) end = pattern.size();
      // Setting i to the closing quote lets the loop's ++i step past it; a quote that is never
      // closed takes the rest of the pattern.
      elements.push_back({Element::Literal, {}, pattern.sliced(i + 1, end - i - 1).toString()});
      i = end;
    } else if (c == u'\\') {
      // A backslash at the end of the pattern adds nothing.
      if (i + 1 < pattern.size()) elements.push_back({Element::Literal, {}, QString(pattern[++i])});
    } else {
      elements.push_back({Element::Literal, {}, QString(c)});
    }
  }
  return elements;
}

// The digits of |value| in its shortest decimal form, split at the point.
void decimalDigits(double value, QString& whole, QString& fraction) {
  char buffer[400];
  // Fixed notation without a precision gives the shortest digits that read back as the same
  // double. 400 characters hold the largest and the smallest doubles written out in full. fabs
  // drops the sign, which is decided later.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
  const qsizetype point = text.indexOf(u'.');
  whole = point < 0 ? text : text.left(point);
  fraction = point < 0 ? QString() : text.mid(point + 1);
}

// Adds one to the last digit, carrying to the left; a carry out of the first digit adds a "1".
void increment(QString& digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != u'9') {
      digits[i] = QChar(digits[i].unicode() + 1);
      return;
    }
    digits[i] = u'0';
  }
  digits.prepend(u'1');
}

}  // namespace

QString formatNumber(double value, QStringView pattern) {
  const std::vector<Element> elements = parse(pattern);
  bool seenPoint = false;
  int wholePlaces = 0, minimumWholeDigits = 0;
  QString fractionPlaces;
  int percents = 0;
  for (const Element& e : elements) {
    if (e.kind == Element::Point) seenPoint = true;
    else if (e.kind == Element::Literal && e.text == u"%") ++percents;
    else if (e.kind == Element::Digit && seenPoint) fractionPlaces += e.place;
    else if (e.kind == Element::Digit) {
      ++wholePlaces;
      // The minimum runs from the first "0" place to the last whole place: "##0" needs 1 digit,
      // "0##" needs 3.
      if (e.place == u'0' && minimumWholeDigits == 0) minimumWholeDigits = 1;
      else if (minimumWholeDigits > 0) ++minimumWholeDigits;
    }
  }

  QString whole, fraction;
  decimalDigits(value, whole, fraction);
  // Each "%" moves two fraction digits into the whole part, padding with zeros: 0.125 with "0%"
  // gives whole "012" and fraction "5".
  for (int p = 0; p < percents * 2; ++p) {
    whole += fraction.isEmpty() ? QChar(u'0') : fraction[0];
    if (!fraction.isEmpty()) fraction.remove(0, 1);
  }
  const qsizetype places = fractionPlaces.size();
  QString digits = whole + fraction.left(places).leftJustified(places, u'0');
  // Half up on the shortest decimal digits, not the binary value: 2.345 with "0.00" forms "234",
  // and the next digit 5 makes it "235".
  if (fraction.size() > places && fraction[places] >= u'5') increment(digits);
  whole = digits.left(digits.size() - places);
  fraction = digits.right(places);
  while (whole.startsWith(u'0')) whole.remove(0, 1);
  // A value that rounds to zero gets no sign: -0.004 with "0.00" gives "0.00".
  const bool negative = value < 0 && (!whole.isEmpty() || fraction.count(u'0') != fraction.size());
  whole = whole.rightJustified(minimumWholeDigits, u'0');

  // Fraction places up to the last shown: a "0" place or a digit other than 0.
  qsizetype shownFraction = places;
  // Trailing zeros in "#" places are dropped: 1.5 with "0.##" writes "1.5".
  while (shownFraction > 0 && fractionPlaces[shownFraction - 1] == u'#' && fraction[shownFraction - 1] == u'0')
    --shownFraction;

  const QLocale regional = QLocale::system();
  QString out = negative ? QStringLiteral("-") : QString();
  // The whole digits fill the places from the right; the first place takes any surplus.
  const qsizetype surplus = whole.size() - wholePlaces;
  int wholePlace = 0, fractionPlace = 0;
  seenPoint = false;
  for (const Element& e : elements) {
    if (e.kind == Element::Literal) {
      out += e.text;
    } else if (e.kind == Element::Point) {
      // Only the first point writes the regional decimal point. Any later point writes nothing,
      // and every digit place after the first point is a fraction place.
      if (!seenPoint) out += regional.decimalPoint();
      seenPoint = true;
    } else if (seenPoint) {
      if (fractionPlace < shownFraction) out += fraction[fractionPlace];
      ++fractionPlace;
    } else {
      // The first place also takes the surplus digits on the left. 12345 with "0,000" gives
      // surplus 1: the first place writes "12", then "3", "4" and "5", making "12,345". A place
      // left of the number's digits writes nothing.
      const qsizetype to = surplus + wholePlace + 1;
      const qsizetype from = wholePlace == 0 ? 0 : to - 1;
      if (to > 0) out += whole.mid(from, to - from);
      ++wholePlace;
    }
  }
  return out;
}

}  // namespace values
