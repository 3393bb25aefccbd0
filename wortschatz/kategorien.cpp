/*
 * Maps category letters to catalogue text numbers, in both directions, through the table
 * kKategorien.
 */
#include "wortschatz/kategorien.h"

#include "runtime/sprachemodul.h"

#include <QStringList>

namespace Kategorien {
namespace {

constexpr Kategorie kKategorien[] = {
    {u'A', 1496}, {u'U', 1497}, {u'B', 1498}, {u'F', 1499}, {u'J', 1508}, {u'K', 1509},
    {u'M', 1517}, {u'L', 1518}, {u'T', 1519}, {u'V', 1520}, {u'W', 1530},
};

// The first matching row wins; any letter not in the table gets kDiverse.
int Textnummer(QChar buchstabe) {
  for (const Kategorie& k : kKategorien)
    if (buchstabe == k.Buchstabe) return k.Text;
  return kDiverse;
}

}  // namespace

std::span<const Kategorie> alle() { return kKategorien; }

QString Namen(QStringView Buchstaben) {
  QStringList namen;
  for (QChar buchstabe : Buchstaben) namen << Sprachemodul::Text_holen(Textnummer(buchstabe));
  return namen.join(u", ");
}

QString Filtermuster(const QString& Name) {
  for (const Kategorie& k : kKategorien)
    if (Name == Sprachemodul::Text_holen(k.Text)) return QStringLiteral("*%1*").arg(QChar(k.Buchstabe));
  return {};
}

}  // namespace Kategorien
