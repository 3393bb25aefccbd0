#pragma once
// The categories of the lexicon's terms: a letter each, its numbered name and its place in
// the category list of the filter row.

#include <QString>
#include <QStringView>
#include <span>

namespace Kategorien {

struct Kategorie {
  char16_t Buchstabe;
  int Text;  // the number of its name
};

// The categories in the order of the filter's list.
std::span<const Kategorie> alle();

// The number of the name shown for a letter outside the table.
inline constexpr int kDiverse = 1531;

// The names of the letters, in their order, joined by ", "; letters compare exactly, so a
// lower-case letter or a blank is "Diverse". Empty for no letters.
QString Namen(QStringView Buchstaben);

// The filter pattern of a category name ("*A*" for the name of A, compared exactly as the
// catalogue holds it); empty for any other text.
QString Filtermuster(const QString& Name);

}  // namespace Kategorien
