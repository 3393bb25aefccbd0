// The scan of the linked data against a plain reference: the same rules followed one query
// per person and link table, as they read, on copies of generated sources of several sizes
// where only some persons are chosen, with awkward links added. Both must leave the same
// rows marked, table by table in key order.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/datenermittlung.h"
#include "hostkit/host_databases.h"
#include "hostkit/large_source.h"
#include "platform/dao/engine.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;

const QString kVerknuepfte[] = {u"Ereignis"_s, u"Namen"_s, u"Dokument"_s, u"Adressen"_s,
                                u"Bilder"_s,   u"Ort"_s,   u"Notiz"_s,    u"Stichwort"_s};
const std::map<QString, QString> kTabelle_je_Art = {
    {u"A"_s, u"Adressen"_s}, {u"B"_s, u"Bilder"_s}, {u"U"_s, u"Dokument"_s}, {u"E"_s, u"Ereignis"_s}, {u"N"_s, u"Namen"_s},
    {u"R"_s, u"Notiz"_s},    {u"O"_s, u"Ort"_s},    {u"D"_s, u"Daten"_s},    {u"S"_s, u"Stichwort"_s}};

using Zeile = std::vector<dao::Value>;

// The rules as they read, on the open source: every person's links by a query of their own.
class Referenzscan {
 public:
  static void laufen(bool markierte) {
    for (const QString& t : kVerknuepfte) {
      ausfuehren(u"UPDATE "_s + t + u" SET Druck = False"_s);
      ausfuehren(u"UPDATE "_s + t + u" SET Marker = False"_s);
    }
    if (markierte)
      for (const QString& t : kVerknuepfte) ausfuehren(u"UPDATE "_s + t + u" SET Marker = True WHERE Markierung = True"_s);

    for (const dao::Value& p : spalte(u"SELECT Counter FROM Daten WHERE Druck = True"_s)) {
      for (const Zeile& l : zeilen(u"SELECT Ziel, Art_Ziel FROM Quellen_DS WHERE Quelle = ? AND Art_Quelle = 'D' "
                                   u"ORDER BY Art_Ziel"_s, {p}))
        if (kTabelle_je_Art.count(l[1].toString())) erreichen(kTabelle_je_Art.at(l[1].toString()), l[0]);
      for (const dao::Value& z : spalte(u"SELECT Ziel FROM Adressen_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {p}))
        erreichen(u"Adressen"_s, z);
      for (const dao::Value& z : spalte(u"SELECT Ziel FROM Stichwort_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {p}))
        erreichen(u"Stichwort"_s, z);
    }

    const std::vector<Zeile> personen =
        zeilen(u"SELECT Counter, Bild, Notiz, Ort, GOrt, SOrt, GIVN, SURN, ABBR, NICK, NPFX, NFSX, SPFX, TITL "
               u"FROM Daten WHERE Druck = True ORDER BY SURN, GIVN"_s);
    for (const Zeile& p : personen)
      for (const Zeile& l : zeilen(u"SELECT Ziel, Ursprung FROM Ereignis_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {p[0]}))
        if (l[1].toString() == u"d"_s) erreichen(u"Ereignis"_s, l[0]);
    for (const Zeile& p : personen)
      for (int teil = 6; teil < 14; ++teil)
        if (!p[teil].isNull())
          for (const QString& wort : p[teil].toString().split(u' ', Qt::SkipEmptyParts))
            erreichen(u"Namen"_s, wort, u"Namen"_s);
    for (const Zeile& p : personen) erreichen_wenn_gesetzt(u"Bilder"_s, p[1]);
    folgen(u"Dokument"_s, u"Bild"_s, u"Bilder"_s, u"Druck = True"_s);
    folgen(u"Ort"_s, u"Bild"_s, u"Bilder"_s, u"Druck = True"_s);
    for (const Zeile& p : personen)
      for (int ort = 3; ort < 6; ++ort) erreichen_wenn_gesetzt(u"Ort"_s, p[ort]);
    for (const QString& t : {u"Ereignis"_s, u"Adressen"_s, u"Dokument"_s, u"Bilder"_s})
      folgen(t, u"Ort"_s, u"Ort"_s, u"(Druck = True OR Marker = True)"_s);
    for (bool weiter = true; weiter;) {
      weiter = false;
      for (const Zeile& kind : zeilen(u"SELECT OberOrt, Druck FROM Ort WHERE Marker = True AND OberOrt <> 0"_s)) {
        const std::vector<Zeile> eltern = zeilen(u"SELECT Marker FROM Ort WHERE Counter = ?"_s, {kind[0]});
        if (eltern.empty() || eltern[0][0].toBool()) continue;
        ausfuehren(u"UPDATE Ort SET Marker = True"_s + (kind[1].toBool() ? u", Druck = True"_s : QString()) +
                       u" WHERE Counter = ?"_s,
                   {kind[0]});
        weiter = true;
      }
    }
    folgen(u"Ort"_s, u"Bild"_s, u"Bilder"_s, u"Druck = True"_s);
    for (const Zeile& p : personen) erreichen_wenn_gesetzt(u"Notiz"_s, p[2]);
    for (const QString& t : {u"Ereignis"_s, u"Dokument"_s, u"Ort"_s}) folgen(t, u"Notiz"_s, u"Notiz"_s, u"Druck = True"_s);
  }

 private:
  static void ausfuehren(const QString& sql, const std::vector<dao::Value>& werte = {}) {
    db::aktuelleDatenbank.execute(sql, werte);
  }
  static std::vector<Zeile> zeilen(const QString& sql, const std::vector<dao::Value>& werte = {}) {
    std::vector<Zeile> ergebnis;
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(sql, werte);
    for (; !rs.eof(); rs.moveNext()) {
      Zeile zeile;
      for (int f = 0; f < rs.fieldCount(); ++f) zeile.push_back(rs.value(f));
      ergebnis.push_back(zeile);
    }
    rs.close();
    return ergebnis;
  }
  static std::vector<dao::Value> spalte(const QString& sql, const std::vector<dao::Value>& werte = {}) {
    std::vector<dao::Value> ergebnis;
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(sql, werte);
    for (; !rs.eof(); rs.moveNext()) ergebnis.push_back(rs.value(0));
    rs.close();
    return ergebnis;
  }
  static void erreichen(const QString& tabelle, const dao::Value& wert, const QString& index = u"Counter"_s) {
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(tabelle, dao::RecordsetType::Table);
    rs.setIndex(index);
    rs.seek(u"="_s, {wert});
    if (!rs.noMatch() && !rs.value(u"Druck"_s).toBool()) {
      rs.edit();
      rs.setValue(u"Druck"_s, true);
      rs.setValue(u"Marker"_s, true);
      rs.update();
    }
    rs.close();
  }
  static void erreichen_wenn_gesetzt(const QString& tabelle, const dao::Value& verweis) {
    if (!verweis.isNull() && verweis.toDouble() != 0) erreichen(tabelle, verweis);
  }
  static void folgen(const QString& von, const QString& feld, const QString& nach, const QString& bedingung) {
    for (const dao::Value& z : spalte(u"SELECT "_s + feld + u" FROM "_s + von + u" WHERE "_s + bedingung + u" AND "_s +
                                      feld + u" <> 0"_s))
      erreichen(nach, z);
  }
};

// The rows of the nine tables with a flag set, as "Ort 12 DM", table by table in key order.
QStringList Markierte() {
  QStringList markierte;
  for (const QString& t : QStringList{u"Daten"_s} + QStringList(std::begin(kVerknuepfte), std::end(kVerknuepfte))) {
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(
        u"SELECT Counter, Druck, Marker FROM "_s + t + u" WHERE Druck = True OR Marker = True ORDER BY Counter"_s);
    for (; !rs.eof(); rs.moveNext())
      markierte << t + u' ' + QString::number(rs.value(0).toLongLong()) + u' ' +
                       (rs.value(1).toBool() ? u"D"_s : u"-"_s) + (rs.value(2).toBool() ? u"M"_s : u"-"_s);
    rs.close();
  }
  return markierte;
}

class Datenermittlung_Referenz : public Austauschfixture {
 protected:
  // A generated source of that many persons, of which only some are chosen, with links that
  // are easy to get wrong: kind letters and origins in either case, links of persons not
  // chosen, a person reached through a general link whose own links must stay unfollowed,
  // a key that is not whole, and an event linked with the older "D".
  void Quelle_erzeugen(int personen) {
    const QString name = u"Erzeugt%1.KV5"_s.arg(personen);
    hostkit::writeLargeSource(daten(name), {personen, false});
    oeffnen(kit.daten, name);
    dao::Database& q = db::aktuelleDatenbank;
    q.execute(u"UPDATE Daten SET Druck = False WHERE Counter Mod 3 <> 1"_s);
    const auto allgemein = [&](double quelle, const QString& art_quelle, int ziel, const QString& art_ziel) {
      hostkit::hostTable(q, u"Quellen_DS").add(
          {{u"Quelle"_s, quelle}, {u"Art_Quelle"_s, art_quelle}, {u"Ziel"_s, ziel}, {u"Art_Ziel"_s, art_ziel}});
    };
    const auto link = [&](QStringView tabelle, double quelle, int ziel, const QString& ursprung) {
      hostkit::hostTable(q, tabelle).add({{u"Quelle"_s, quelle}, {u"Ziel"_s, ziel}, {u"Ursprung"_s, ursprung}});
    };
    allgemein(1, u"d"_s, 3, u"D"_s);  // person 3, not chosen, is reached; its links are not followed
    link(u"Adressen_DS", 3, 2, u"D"_s);
    link(u"Stichwort_DS", 3, 2, u"D"_s);
    allgemein(1, u"D"_s, 2, u"a"_s);  // no kind
    allgemein(4, u"D"_s, 1, u"U"_s);
    allgemein(4.5, u"D"_s, 1, u"S"_s);
    link(u"Adressen_DS", 7, 1, u"d"_s);
    link(u"Stichwort_DS", 7.5, 1, u"D"_s);
    link(u"Stichwort_DS", 2, 3, u"D"_s);  // person 2 is not chosen
    link(u"Ereignis_DS", 4, 5, u"D"_s);
  }

  QStringList Referenz(bool markierte) {
    dao::engine().defaultWorkspace().beginTrans();
    Referenzscan::laufen(markierte);
    QStringList ergebnis = Markierte();
    dao::engine().defaultWorkspace().rollback();
    return ergebnis;
  }
};

TEST_F(Datenermittlung_Referenz, TheScanMarksWhatTheRulesReadOneByOneMark) {
  for (const int personen : {40, 200, 600}) {
    SCOPED_TRACE(personen);
    Quelle_erzeugen(personen);
    for (const bool markierte : {false, true}) {
      SCOPED_TRACE(markierte ? "host-marked records listed" : "the option off");
      const QStringList erwartet = Referenz(markierte);
      Datenermittlung::Daten_ermitteln(markierte, {});
      EXPECT_EQ(Markierte(), erwartet);
      EXPECT_GT(erwartet.size(), personen);
    }
  }
}

}  // namespace
