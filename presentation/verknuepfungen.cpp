/*
 * Prints the link lists of a host record report. Each listed record is sought by Counter in the
 * recordset that its kind letter selects in kArten. Its text and optional second line are read,
 * and Druck_Eintrag prints them under the shared Header. direkte_Verknuepfungen_drucken queries
 * tables with a condition. Zuordnungen_drucken and Quellen_drucken read key and kind-letter pairs
 * from link tables through Verweise_drucken. Persons have no text field, so the caller's
 * Personentext writes them while the seek leaves the person current. Unknown letters and records
 * that cannot be found are skipped.
 */
#include "presentation/verknuepfungen.h"

#include "database/ereignistext.h"
#include "database/personenname.h"
#include "platform/values/text_rules.h"
#include "presentation/druck.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using Datenbankmodul_50::Hostdatenbank;
using Sprachemodul::Text_holen;

namespace Add_in_50 {
namespace {

// Datensatzart_von returns the first row whose letter matches. Kind D has no text field, so
// persons go through Personentext. A has no second line, and R and S show their parent from their
// own table.
constexpr Datensatzart kArten[] = {
    {u'D', &Hostdatenbank::rsDaten, {}, false, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'E', &Hostdatenbank::rsEreignis, u"Listentext", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'U', &Hostdatenbank::rsDokument, u"Listentext", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'B', &Hostdatenbank::rsBilder, u"Listentext", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'F', &Hostdatenbank::rsFamilie, u"Name", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'O', &Hostdatenbank::rsOrt, u"Name", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'N', &Hostdatenbank::rsNamen, u"Namen", true, Zweitzeile::Notiz, u"Notiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'R', &Hostdatenbank::rsNotiz, u"Name", false, Zweitzeile::Obereintrag, u"OberNotiz", &Hostdatenbank::rsNotiz, u"Name"},
    {u'S', &Hostdatenbank::rsStichwort, u"Stichwort", true, Zweitzeile::Obereintrag, u"OberStichwort",
     &Hostdatenbank::rsStichwort, u"Stichwort"},
    {u'A', &Hostdatenbank::rsAdressen, u"listenname", true, Zweitzeile::Keine},
};

// Language text numbers for the note label, the headings and the parent labels.
constexpr int kNotizzeile = 209;
constexpr int kDirekte_Verknuepfung = 759;
constexpr int kQuellen = 1606;
constexpr int kSonstige_Verknuepfungen = 653;
constexpr int kObereintrag_Zuordnung = 752;
constexpr int kObereintrag_Quelle = 219;

QString getrimmt(const QString& text) { return values::trimBlanks(text).toString(); }

// The record of that key made current in its table recordset; false when there is none.
bool suchen(dao::Recordset& tabelle, const dao::Value& Counter) {
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {Counter});
  return !tabelle.noMatch();
}

// How a list writes a person's text: the person's row is current in rsDaten.
using Personentext = std::function<QString(const dao::Value& Counter)>;

// A list line and the line beneath it. Zusatz stays empty when the referenced record is missing.
struct Eintrag {
  QString Text;
  QString Zusatz;
};

// The text and second line of a listed record by the kind table; none for a letter outside
// it or a record that no longer exists.
std::optional<Eintrag> Eintrag_lesen(QChar buchstabe, const dao::Value& Counter, const Personentext& person,
                                     int Oberlabel) {
  const Datensatzart* art = Datensatzart_von(buchstabe);
  if (!art) return std::nullopt;
  // The member pointer picks the kind's recordset from Modulstand.
  dao::Recordset& tabelle = Datenbankmodul_50::Modulstand.*art->tabelle;
  if (!suchen(tabelle, Counter)) return std::nullopt;
  Eintrag eintrag;
  // An empty text field means a person; the callback writes the text.
  if (art->textfeld.isEmpty()) {
    eintrag.Text = person(Counter);
  } else {
    eintrag.Text = tabelle.value(art->textfeld.toString()).toString();
    // Only kinds marked getrimmt are trimmed, so the text of R keeps its blanks.
    if (art->getrimmt) eintrag.Text = getrimmt(eintrag.Text);
  }
  // Kinds without a second line, such as A, end here.
  if (art->zweitzeile == Zweitzeile::Keine) return eintrag;
  // For R and S the referenced table is the same recordset, so seeking the parent moves it off the
  // listed record. The text must therefore already be read at this point.
  const dao::Value verweis = tabelle.value(art->verweisfeld.toString());
  dao::Recordset& verwiesen = Datenbankmodul_50::Modulstand.*art->verweistabelle;
  if (suchen(verwiesen, verweis)) {
    // A note is labelled with kNotizzeile and a parent with the caller's label, for example
    // kObereintrag_Quelle for source lists.
    const int label = art->zweitzeile == Zweitzeile::Notiz ? kNotizzeile : Oberlabel;
    eintrag.Zusatz = Text_holen(label) + getrimmt(verwiesen.value(art->verweistext.toString()).toString());
  }
  return eintrag;
}

QString Personenname_mit_Daten(const dao::Value& Counter) { return AllgemeineModule::Personenname(Counter, -1); }

// A person in the link lists: its list line, then birth and death each with its qualifier.
QString Person_mit_Qualifikatoren(const dao::Value&) {
  // Reads whatever record is current in rsDaten and ignores its argument. It relies on the seek in
  // Eintrag_lesen for kind D.
  const dao::Recordset& person = Datenbankmodul_50::rsDaten;
  // Under Translate no blank separates qualifier and date, so ca1 "ca." with Gdatum "D" appends "
  // * ca.D" there and " * ca. D" otherwise.
  const QString zwischen = laufendesProgramm == Programm::Translate ? QString() : u" "_s;
  QString text = getrimmt(person.value(u"Listentext"_s).toString());
  const auto datum = [&](QStringView zeichen, const QString& ca, const QString& feld) {
    const QString tag = getrimmt(person.value(feld).toString());
    // An empty date leaves out both the sign and the qualifier.
    if (!tag.isEmpty()) text += zeichen.toString() + getrimmt(person.value(ca).toString()) + zwischen + tag;
  };
  datum(u" * ", u"ca1"_s, u"Gdatum"_s);
  datum(u" + ", u"ca2"_s, u"SDatum"_s);
  return text;
}

// An event of the direct links: its short sentence, or under Translate the stored line.
QString Ereignissatz(const dao::Recordset& ereignis) {
  if (laufendesProgramm == Programm::Translate) return getrimmt(ereignis.value(u"Listentext"_s).toString());
  const QString von = ereignis.value(u"vDatum"_s).toString();
  QString bis = ereignis.value(u"bDatum"_s).toString();
  // An end date equal to the start is cleared, so an event on a single date shows it once.
  if (bis == von) bis.clear();
  qint64 partner = 0;
  return AllgemeineModule::Ereignistext_bilden(
      u"Ereignis Kurztext"_s, 0, static_cast<qint16>(ereignis.value(u"Art"_s).toInt()),
      ereignis.value(u"Ca"_s).toString(), von, bis, ereignis.value(u"Kurztext"_s).toString(),
      ereignis.value(u"Grund"_s).toString(), {}, partner, ereignis.value(u"Counter"_s).toLongLong(), 0);
}

// The listed records of a query of keys and kind letters, in the order read.
void Verweise_drucken(const QString& sql, const std::vector<dao::Value>& werte, QString& Header, qint16 Headerstil,
                      qint16 Textstil, qint16 Zusatzstil, const Personentext& person, int Oberlabel,
                      bool Unterstrich_entfernen = false) {
  // Column 0 is the record key and column 1 its kind letter; the values fill the ? places in
  // order.
  dao::Recordset verweise = Datenbankmodul_50::aktuelleDatenbank.openRecordset(sql, werte);
  for (; !verweise.eof(); verweise.moveNext()) {
    const QString buchstabe = verweise.value(1).toString();
    // A kind value that is not exactly one character is skipped, as are unknown letters and
    // missing records.
    if (buchstabe.size() != 1) continue;
    std::optional<Eintrag> eintrag = Eintrag_lesen(buchstabe.at(0), verweise.value(0), person, Oberlabel);
    if (!eintrag) continue;
    if (Unterstrich_entfernen) Unterstrichdatum_entfernen(eintrag->Text);
    Druck_Eintrag(verweise.value(0).toLongLong(), buchstabe, Header, Headerstil, eintrag->Text, Textstil,
                  eintrag->Zusatz, Zusatzstil);
  }
  verweise.close();
}

}  // namespace

std::span<const Datensatzart> Datensatzarten() { return kArten; }

const Datensatzart* Datensatzart_von(QChar buchstabe) {
  for (const Datensatzart& art : kArten)
    if (art.buchstabe == buchstabe) return &art;
  return nullptr;
}

// Tables are printed in the fixed order D, U, E, F, O, B under one heading. The condition is
// appended after WHERE unchanged.
void direkte_Verknuepfungen_drucken(const QString& Bedingung) {
  struct Tabelle {
    QChar buchstabe;
    QStringView name;
    QStringView ausser = {};  // a condition beginning with it leaves the table out
  };
  static constexpr Tabelle kReihenfolge[] = {
      {u'D', u"Daten"},   {u'U', u"Dokument"}, {u'E', u"Ereignis"},
      {u'F', u"Familie"}, {u'O', u"Ort", u"Ort"}, {u'B', u"Bilder", u"Bild"},
  };
  QString Header = Text_holen(kDirekte_Verknuepfung);
  for (const Tabelle& tabelle : kReihenfolge) {
    // A case-sensitive prefix test: "Ort = 12" leaves out the Ort table, and "Bild = 3" leaves out
    // Bilder.
    if (!tabelle.ausser.isEmpty() && Bedingung.startsWith(tabelle.ausser)) continue;
    dao::Recordset treffer = Datenbankmodul_50::aktuelleDatenbank.openRecordset(
        u"SELECT * FROM "_s + tabelle.name.toString() + u" WHERE "_s + Bedingung, dao::RecordsetType::Snapshot);
    for (; !treffer.eof(); treffer.moveNext()) {
      const dao::Value Counter = treffer.value(u"Counter"_s);
      QString text;
      // Events are written from the snapshot row itself. The other kinds are sought again through
      // Eintrag_lesen and skipped when not found.
      if (tabelle.buchstabe == u'E') {
        text = Ereignissatz(treffer);
      } else {
        std::optional<Eintrag> eintrag = Eintrag_lesen(tabelle.buchstabe, Counter, Personenname_mit_Daten, 0);
        if (!eintrag) continue;
        text = eintrag->Text;
      }
      Druck_Eintrag(Counter.toLongLong(), QString(tabelle.buchstabe), Header, 8, text, 9, {}, 0);
    }
    treffer.close();
  }
}

// Lists the links whose Ziel is this record. The key is bound as a currency value.
void Zuordnungen_drucken(const QString& Art, qint64 Counter, const QString&, qint16 Headerstil, qint16 Textstil,
                         qint16 Zusatzstil) {
  QString tabelle;
  // Kinds are compared exactly; any other kind returns before a heading is read.
  if (Art == u"Adressen"_s)
    tabelle = u"Adressen_DS"_s;
  else if (Art == u"Stichwort"_s)
    tabelle = u"Stichwort_DS"_s;
  else
    return;
  QString Header = Text_holen(kDirekte_Verknuepfung);
  Verweise_drucken(u"SELECT Quelle, Ursprung FROM "_s + tabelle + u" WHERE Ziel = ?"_s,
                   {dao::Value::fromCurrency(static_cast<double>(Counter))}, Header, Headerstil, Textstil,
                   Zusatzstil, Personenname_mit_Daten, kObereintrag_Zuordnung);
}

void Quellen_drucken(const QString& Art, qint64 Counter, const QString& Buchstabe, qint16 Headerstil,
                     qint16 Textstil, qint16 Zusatzstil) {
  const bool quellen = Art == u"Quellen"_s;
  // A picture's non-source list keeps an empty heading.
  QString Header;
  if (quellen)
    Header = Text_holen(kQuellen);
  else if (Buchstabe != u"B"_s)
    Header = Text_holen(kSonstige_Verknuepfungen);
  // Sources read the targets where the record is the source; otherwise the direction is reversed,
  // matching both key and kind letter.
  const QString sql = quellen ? u"SELECT Ziel, Art_Ziel FROM Quellen_DS WHERE Quelle = ? AND Art_Quelle = ?"_s
                              : u"SELECT Quelle, Art_Quelle FROM Quellen_DS WHERE Ziel = ? AND Art_Ziel = ?"_s;
  // Underlined dates are removed unless the setting, which defaults to "1", holds another value.
  const bool unterstrich = INI::Programmwert(u"Ereignisse"_s, u"Unterstrichdatum"_s, u"1"_s) == u"1"_s;
  Verweise_drucken(sql, {dao::Value::fromCurrency(static_cast<double>(Counter)), Buchstabe}, Header, Headerstil,
                   Textstil, Zusatzstil, Person_mit_Qualifikatoren, kObereintrag_Quelle, unterstrich);
}

}  // namespace Add_in_50
