/*
 * Tests reading comma-separated items from text or a file. Quoted items may hold commas, unquoted
 * ones end at a comma or line end, blanks before an item are skipped, and text after a closing
 * quote up to the next comma is dropped. readFirstSequentialItem returns only the first item of
 * the first line, empty when that line is empty or the file is missing, and decodes CP1252 bytes.
 */
#include "platform/values/sequential_items.h"

#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

using testing_support::TempTree;

namespace {

struct ItemCase {
  const char* name;
  QByteArray file;
  QString first;
};

class FirstItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(FirstItem, ReadsAsTheHostReadsDatenpfadIni) {
  TempTree tree;
  EXPECT_EQ(values::readFirstSequentialItem(tree.write("datenpfad.ini", GetParam().file)),
            GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstItem,
    ::testing::Values(
        ItemCase{"plain_line", "D:\\Familie\\Daten\r\n", "D:\\Familie\\Daten"},
        ItemCase{"quoted_with_comma", "\"D:\\Familie, alt\"\r\n", "D:\\Familie, alt"},
        ItemCase{"unquoted_comma_ends", "D:\\Familie, alt\r\n", "D:\\Familie"},
        ItemCase{"leading_blanks", "   \t/home/ich/Kinvalo\n", "/home/ich/Kinvalo"},
        ItemCase{"second_line_never_read", "\r\n/zweite/Zeile\r\n", ""},
        ItemCase{"no_line_end", "/daten", "/daten"},
        ItemCase{"empty_file", "", ""},
        ItemCase{"cp1252", "C:\\M\xfcller\r\n", QString::fromUtf8("C:\\Müller")}),
    [](const auto& info) { return info.param.name; });

TEST(SequentialItems, ReadsSeveralItemsOverLines) {
  QStringList items = values::parseSequentialItems(
      u"\"Hans\",\"Meier, jun.\",\"Weg 1\"\r\n12345,Ort, \"x\" rest ,9\r\nlast", 9);
  // The count caps the items read: asking for 9 yields the 8 present, and asking for 2 from a,b,c
  // stops after b.
  EXPECT_EQ(items, QStringList({"Hans", "Meier, jun.", "Weg 1", "12345", "Ort", "x", "9", "last"}));
  EXPECT_EQ(values::parseSequentialItems(u"a,b,c", 2), QStringList({"a", "b"}));
}

TEST(SequentialItems, MissingFileGivesNoItems) {
  TempTree tree;
  EXPECT_TRUE(values::readSequentialItems(tree.file("none"), 3).isEmpty());
  EXPECT_EQ(values::readFirstSequentialItem(tree.file("none")), "");
}

}  // namespace
