/*
 * Checks the row sorting the grid uses, apart from any widget. Values go into a GridRows table,
 * sortedDisplayOrder computes a display order from sort terms and the text collator, and
 * setDisplayOrder applies it, so the rows then read back in sorted order. Each term names a
 * 0-based column, a direction and a kind, which is text, number or date. parseSortOrder reads sort
 * texts such as "[SURN] ASC" into terms or refuses them, and formatSortOrder writes terms back in
 * the bracketed upper-case form.
 */
#include "platform/controls/grid/row_collation.h"
#include "platform/dao/collation.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using controls::GridRows;
using controls::GridSortKind;
using controls::GridSortTerm;

namespace {

// A one-column grid of the values, sorted by the terms; the values in their new order.
QStringList sortedTexts(const std::vector<dao::Value>& values, GridSortKind kind, bool descending) {
  GridRows rows;
  rows.reset(1);
  for (const dao::Value& v : values) rows.append(std::span(&v, 1));
  const GridSortTerm term{0, descending, kind};
  rows.setDisplayOrder(controls::sortedDisplayOrder(rows, std::span(&term, 1), dao::textCollator()));
  QStringList texts;
  for (int r = 0; r < rows.rowCount(); ++r)
    texts << (rows.value(r, 0).isNull() ? u"Null"_s : rows.value(r, 0).toString());
  return texts;
}

TEST(GridSort, TextIgnoresLetterCaseAsTheDatabaseDoesAndKeepsEqualRowsInOrder) {
  const std::vector<dao::Value> names{u"müller"_s, u"Adam"_s, u"MÜLLER"_s, dao::Value(),
                                      u"Zander"_s, u"adam"_s, u"Ähre"_s, u"Muller"_s};
  // Ascending puts null first. Case is ignored, so "Adam" and "adam" tie and keep their input
  // order, while "Muller" comes before the two "müller" spellings.
  EXPECT_EQ(sortedTexts(names, GridSortKind::Text, false),
            (QStringList{u"Null"_s, u"Adam"_s, u"adam"_s, u"Ähre"_s, u"Muller"_s, u"müller"_s,
                         u"MÜLLER"_s, u"Zander"_s}));
  // Descending reverses unequal values and puts null last, but equal ones such as "müller" and
  // "MÜLLER" keep their input order.
  EXPECT_EQ(sortedTexts(names, GridSortKind::Text, true),
            (QStringList{u"Zander"_s, u"müller"_s, u"MÜLLER"_s, u"Muller"_s, u"Ähre"_s, u"Adam"_s,
                         u"adam"_s, u"Null"_s}));
}

TEST(GridSort, TextOrderIsTheDatabasesOwn) {
  const std::vector<dao::Value> words{u"Straße"_s, u"Strasse"_s, u"STRASSE"_s, u"Öl"_s, u"ol"_s, u"Oel"_s,
                                      u"éclair"_s, u"Eclair"_s, u"zz"_s, u"Z"_s, u"a-b"_s, u"ab"_s};
  const QStringList sorted = sortedTexts(words, GridSortKind::Text, false);
  // No fixed order is expected: each neighbouring pair must compare as not greater under
  // dao::collate.
  for (qsizetype i = 1; i < sorted.size(); ++i)
    EXPECT_LE(dao::collate(sorted[i - 1], sorted[i]), 0) << sorted[i - 1].toStdString() << " / " << sorted[i].toStdString();
}

TEST(GridSort, NumbersAndDatesByValueNullFirst) {
  const std::vector<dao::Value> numbers{dao::Value(10), dao::Value(), dao::Value(2), dao::Value(-1.5),
                                        dao::Value(true)};
  // Numbers sort by value with null first; the output shows a decimal comma, and true sorts
  // between -1.5 and 2.
  EXPECT_EQ(sortedTexts(numbers, GridSortKind::Number, false),
            (QStringList{u"Null"_s, u"-1,5"_s, u"True"_s, u"2"_s, u"10"_s}));
  const std::vector<dao::Value> dates{dao::Value(QDate(1890, 5, 1)), dao::Value(QDate(1889, 12, 31)),
                                      dao::Value(QDate(1890, 4, 30))};
  // Dates sort by date, not by their dd.MM.yyyy text, which would put 30.04.1890 first.
  EXPECT_EQ(sortedTexts(dates, GridSortKind::Date, false),
            (QStringList{u"31.12.1889"_s, u"30.04.1890"_s, u"01.05.1890"_s}));
}

TEST(GridSort, LaterTermsDecideWhereEarlierOnesAreEqual) {
  GridRows rows;
  rows.reset(2);
  for (auto [name, year] : {std::pair{u"Berg"_s, 1900}, {u"Adam"_s, 1850}, {u"berg"_s, 1800}}) {
    const dao::Value cells[] = {dao::Value(name), dao::Value(year)};
    rows.append(cells);
  }
  const GridSortTerm terms[] = {{0, false, GridSortKind::Text}, {1, true, GridSortKind::Number}};
  rows.setDisplayOrder(controls::sortedDisplayOrder(rows, terms, dao::textCollator()));
  // Text ascending puts Adam (index 1) first. Berg and berg tie, so the year, descending, puts
  // Berg 1900 (index 0) before berg 1800 (index 2).
  EXPECT_EQ(rows.displayOrder(), (std::vector<int>{1, 0, 2}));
}

TEST(GridSort, SortOrderTexts) {
  struct Case {
    QString text;
    std::optional<QString> reads;  // as formatted again; none: refused
  };
  // Brackets are optional, a lower-case "desc" is read, and a missing direction becomes ASC. An
  // unclosed bracket, an unknown direction and a trailing comma are refused.
  const Case cases[] = {
      {u"[SURN] ASC"_s, u"[SURN] ASC"_s},
      {u"GIVN"_s, u"[GIVN] ASC"_s},
      {u"[Gort] desc, [SURN]"_s, u"[Gort] DESC, [SURN] ASC"_s},
      {u"Namen DESC"_s, u"[Namen] DESC"_s},
      {u"[SURN"_s, std::nullopt},
      {u"SURN sideways"_s, std::nullopt},
      {u"[SURN],"_s, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto terms = controls::parseSortOrder(c.text);
    ASSERT_EQ(terms.has_value(), c.reads.has_value()) << c.text.toStdString();
    if (terms) {
      EXPECT_EQ(controls::formatSortOrder(*terms), *c.reads);
    }
  }
}

}  // namespace
