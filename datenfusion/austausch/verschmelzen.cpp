#include "datenfusion/austausch/verschmelzen.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/austausch.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/austausch/uebertragung.h"
#include "datenfusion/austausch/verschmelzregeln.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text.h"
#include "platform/system/raise_error.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Verschmelzen {
namespace {

using dao::FieldType;
using Verschmelzregeln::Behandlung;
using Verschmelzregeln::Regel;

QString getrimmt(const QString& text) { return values::trimBlanks(text).toString(); }

// A field the source's table lacks (a template with other further fields) holds no value.
dao::Value Quellwert(const dao::Recordset& quelle, const QString& feld) {
  return quelle.hasField(feld) ? quelle.value(feld) : dao::Value();
}

bool ohne_Wert(const dao::Value& wert) { return wert.isNull(); }

// The words of a link's report line: the target's own record, none, or one of the same name.
constexpr int kIm_Ziel = 90422;
constexpr int kKeiner = 90423;
constexpr int kGleicher_Name = 90424;


class Zusammenfuehrung {
 public:
  Zusammenfuehrung(Austausch& austausch, const Regel& regel, const dao::Recordset& quelle, dao::Recordset& ziel)
      : a_(austausch), regel_(regel), quelle_(quelle), ziel_(ziel),
        bericht_(Sprachemodul::Text_holen(1229)) {}

  QString ausfuehren() {
    for (int f = 0; f < ziel_.fieldCount(); ++f) {
      const dao::Field feld = ziel_.field(f);
      const QString name = feld.name();
      const dao::Value q = Quellwert(quelle_, name);
      switch (Verschmelzregeln::Behandlung_von(regel_, name)) {
        case Behandlung::auslassen: break;
        case Behandlung::Ereignisart: Zahl(name, q, true); break;
        case Behandlung::Vorkommen: Vorkommen(name, q); break;
        case Behandlung::Pfad: Pfad(name, q); break;
        case Behandlung::nur_melden: melden(feld, q); break;
        case Behandlung::nach_Typ: nach_Typ(feld, q); break;
      }
    }
    return bericht_;
  }

 private:
  void Zeile(const QString& feld, const QString& wert) { bericht_ += u"\r\n"_s + feld + u" = "_s + wert; }

  void nach_Typ(const dao::Field& feld, const dao::Value& q) {
    const QString name = feld.name();
    switch (feld.type()) {
      case FieldType::Byte:
      case FieldType::Integer:
        if (regel_.Zahlen) Zahl(name, q, false);
        break;
      case FieldType::Text: Text(name, q); break;
      case FieldType::Memo:
        if (!regel_.memo || name.compare(QString::fromUtf16(regel_.memo), Qt::CaseInsensitive) == 0)
          Memo(name, q);
        else
          melden(feld, q);
        break;
      case FieldType::Currency: Verweis(name, q); break;
      default: break;
    }
  }

  // A number: 0 or none in the source changes nothing; a target without one takes it.
  void Zahl(const QString& feld, const dao::Value& q, bool Ereignisart) {
    if (ohne_Wert(q) || q.toDouble() == 0) return;
    const dao::Value z = ziel_.value(feld);
    if (ohne_Wert(z)) {
      ziel_.setValue(feld, q);
      return;
    }
    if (z.toDouble() == q.toDouble()) return;
    Zeile(feld, Ereignisart ? Typname(q) : q.toString());
  }

  // The source's name of an event type; the number where its event types have no such row.
  static QString Typname(const dao::Value& art) {
    dao::Recordset& typen = Datenbankmodul_50::rsEreignisdb;
    if (typen.isValid()) {
      if (typen.index() != u"Index"_s) typen.setIndex(u"Index"_s);
      typen.seek(u"="_s, {art});
      if (!typen.noMatch()) return typen.value(u"Art"_s).toString();
    }
    return art.toString();
  }

  // A text: compared exactly; an empty or blank target is a value, only a Null one takes the
  // source's.
  void Text(const QString& feld, const dao::Value& q) {
    if (ohne_Wert(q) || getrimmt(q.toString()).isEmpty()) return;
    const dao::Value z = ziel_.value(feld);
    if (ohne_Wert(z)) {
      ziel_.setValue(feld, q);
      return;
    }
    if (z.toString() != q.toString()) Zeile(feld, q.toString());
  }

  // The target's letters, then each of the source's it does not hold yet.
  void Vorkommen(const QString& feld, const dao::Value& q) {
    QString buchstaben = getrimmt(ziel_.value(feld).toString());
    for (const QChar c : getrimmt(q.toString()))
      if (!buchstaben.contains(c)) buchstaben += c;
    ziel_.setValue(feld, buchstaben.isEmpty() ? u" "_s : buchstaben);
  }

  // A path: a target without one (none, empty or blank) takes the source's; a target with one
  // keeps it.
  void Pfad(const QString& feld, const dao::Value& q) {
    if (ohne_Wert(q) || getrimmt(q.toString()).isEmpty()) return;
    const dao::Value z = ziel_.value(feld);
    if (ohne_Wert(z) || getrimmt(z.toString()).isEmpty()) {
      ziel_.setValue(feld, q);
      return;
    }
    if (z.toString() != q.toString()) Zeile(feld, q.toString());
  }

  // The target's memo followed by the source's plain text in the formatting at the target's
  // end; a target memo without text takes the source's with its formatting.
  void Memo(const QString& feld, const dao::Value& q) {
    if (ohne_Wert(q)) return;
    const dao::Value z = ziel_.value(feld);
    const richtext::Document quelltext = richtext::readContent(q.toString());
    richtext::Document zieltext = richtext::readContent(ohne_Wert(z) ? QString() : z.toString());
    const QString ziel_klar = richtext::plainText(zieltext);
    if (getrimmt(ziel_klar).isEmpty()) {
      ziel_.setValue(feld, q);
      return;
    }
    const QString anhang = richtext::plainText(quelltext);
    richtext::replaceText(zieltext, static_cast<int>(ziel_klar.size()), 0, anhang);
    ziel_.setValue(feld, richtext::writeContent(zieltext));
  }

  // A field the merge leaves as it is: a source value that differs still gives a line, memo
  // texts by their plain text.
  void melden(const dao::Field& feld, const dao::Value& q) {
    if (ohne_Wert(q)) return;
    const dao::Value z = ziel_.value(feld.name());
    if (feld.type() == FieldType::Memo) {
      const QString text = Klartext(q);
      if (!text.isEmpty() && text != Klartext(z)) Zeile(feld.name(), text);
      return;
    }
    if (ohne_Wert(z) || z != q) Zeile(feld.name(), q.toString());
  }
  static QString Klartext(const dao::Value& memo) {
    if (ohne_Wert(memo)) return {};
    return getrimmt(richtext::plainText(richtext::readContent(memo.toString())));
  }

  // A link of the merged record, compared through the key map: the passes rewrite only created
  // records, so a source link to a carried-over record that is not the one the target's link
  // leads to is reported, naming both records; a record created as a second one of the same
  // name is said to be one. An empty parent is no loss: the parents pass fills it.
  void Verweis(const QString& feld, const dao::Value& q) {
    using Uebertragung::Verweisfeld_von;
    const Uebertragung::Verweisfeld* verweis = Verweisfeld_von(regel_.buchstabe, feld, Uebertragung::Verweisfelder());
    const bool Eltern = !verweis && (verweis = Verweisfeld_von(regel_.buchstabe, feld, Uebertragung::Elternfelder()));
    if (!verweis) return;
    const Datensatzarten::Art& art = *Datensatzarten::von_Buchstabe(QStringView(&verweis->art, 1));
    const qint64 schluessel = Uebertragung::Zielschluessel(a_, art.fach, q);
    if (schluessel == 0) return;
    const dao::Value ziel = ziel_.value(feld);
    const qint64 vorhanden = ohne_Wert(ziel) ? 0 : ziel.toLongLong();
    if (vorhanden == schluessel || (vorhanden == 0 && Eltern)) return;
    const QString name = verknuepfter_Name(art, q).value_or(QString());
    // A key the target holds no record of leads nowhere, as no link does.
    const std::optional<QString> eigener =
        vorhanden == 0 ? std::nullopt : Name_in(a_.Ziel.Datenbank, art, Abfragezeilen::Schluesselwert(vorhanden));
    QString zusatz = Sprachemodul::Text_holen(kKeiner);
    if (eigener) zusatz = *eigener == name ? Sprachemodul::Text_holen(kGleicher_Name) + u' ' + name : *eigener;
    Zeile(feld, name + u" ("_s + Sprachemodul::Text_holen(kIm_Ziel).replace(u"###"_s, zusatz) + u')');
  }

  // What a reader knows a linked record by: a record created by the run has the source's
  // values once its table is copied, a record merged into has the target's.
  std::optional<QString> verknuepfter_Name(const Datensatzarten::Art& art, const dao::Value& q) const {
    const qint64 eintrag = a_.Zuordnung.Eintrag(art.fach, q.toLongLong());
    if (eintrag > 0) return Name_in(Datenbankmodul_50::aktuelleDatenbank, art, q);
    return Name_in(a_.Ziel.Datenbank, art, Abfragezeilen::Schluesselwert(-eintrag));
  }
  // A query, not the handles' look-ups: they seek the table recordsets, and the merged
  // record's own one is in edit (a place's parent place, a person's parents).
  // None when the database holds no record of that key.
  static std::optional<QString> Name_in(const dao::Database& datenbank, const Datensatzarten::Art& art,
                                        const dao::Value& schluessel) {
    const Regel& regel = *Verschmelzregeln::Regel_von(art.buchstabe);
    const Abfragezeilen::Zeilen name(datenbank,
                                     u"SELECT ["_s + QString::fromUtf16(regel.Namensfeld) + u"] FROM ["_s +
                                         QString::fromUtf16(art.tabelle) + u"] WHERE Counter = ?"_s,
                                     {schluessel});
    if (name.size() == 0) return std::nullopt;
    return getrimmt(name(0, 0).toString());
  }

  Austausch& a_;
  const Regel& regel_;
  const dao::Recordset& quelle_;
  dao::Recordset& ziel_;
  QString bericht_;
};

}  // namespace

QString zusammenfuehren(Austausch& austausch, char16_t buchstabe, const dao::Recordset& quelle, dao::Recordset& ziel) {
  const Regel* regel = Verschmelzregeln::Regel_von(buchstabe);
  if (!regel) os::raiseError(os::kInvalidProcedureCall, QString(QChar(buchstabe)));
  return Zusammenfuehrung(austausch, *regel, quelle, ziel).ausfuehren();
}

namespace {

void verschmelzen(Austausch& austausch, char16_t buchstabe, const dao::Recordset& quelle, dao::Recordset& ziel) {
  fehlerspeichern(austausch, zusammenfuehren(austausch, buchstabe, quelle, ziel), ziel, buchstabe);
}

}  // namespace

void verschmelze_Daten(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'D', q, z); }
void verschmelze_Ereignisse(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'E', q, z); }
void verschmelze_Namen(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'N', q, z); }
void verschmelze_Orte(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'O', q, z); }
void verschmelze_Dokumente(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'U', q, z); }
void verschmelze_Adressen(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'A', q, z); }
void verschmelze_Bilder(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'B', q, z); }
void verschmelze_Notizen(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'R', q, z); }
void verschmelze_Stichwoerter(Austausch& a, const dao::Recordset& q, dao::Recordset& z) { verschmelzen(a, u'S', q, z); }

Verschmelzroutine Verschmelzroutine_von(char16_t buchstabe) {
  static constexpr struct {
    char16_t buchstabe;
    Verschmelzroutine routine;
  } kRoutinen[] = {
      {u'D', verschmelze_Daten},     {u'E', verschmelze_Ereignisse}, {u'N', verschmelze_Namen},
      {u'O', verschmelze_Orte},      {u'U', verschmelze_Dokumente},  {u'A', verschmelze_Adressen},
      {u'B', verschmelze_Bilder},    {u'R', verschmelze_Notizen},    {u'S', verschmelze_Stichwoerter},
  };
  for (const auto& r : kRoutinen)
    if (r.buchstabe == buchstabe) return r.routine;
  os::raiseError(os::kInvalidProcedureCall, QString(QChar(buchstabe)));
}

}  // namespace Verschmelzen
