#include "database/ereignistext.h"

#include "database/ereignis_ehepartner.h"
#include "database/personenname.h"
#include "platform/system/raise_error.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"

#include <array>

using namespace Qt::StringLiterals;

namespace AllgemeineModule {
namespace {

QString getrimmt(const QString& text) { return values::trimBlanks(text).toString(); }

// The pieces a sentence is put together from.
struct Stuecke {
  QString S;  // the subject's name, "?" for none
  QString V;  // the type's text before the name, always ending in a blank
  QString N;  // the type's text after the name, with a blank before it
  QString G;  // the type's word for a reason
  QString A;  // the type's name
  QString P;  // the partner's name with a blank before it, " ?" for none
  QString O;  // " in " and the place
  QString R;  // the reason with its word
  QString D;  // qualifier, dates and "bis", ending in a blank
  QString K;  // the short text
  QString C;  // the core sentence
  QString L;  // the sentence seen from the person passed
  QString Nummer;  // the anniversary number and a blank before C, unless C is empty for a partner who is the subject
};

struct Satzart {
  const char16_t* name;
  QString (*satz)(const Stuecke&);
};

constexpr std::array kSatzarten{
    Satzart{u"Chroniktext", [](const Stuecke& s) { return s.C + s.R + u' ' + s.K; }},
    Satzart{u"Jahrestagetext", [](const Stuecke& s) { return s.Nummer + s.C + s.R + u' ' + s.K; }},
    Satzart{u"Listentext", [](const Stuecke& s) { return s.C + s.R + u' ' + s.K; }},
    Satzart{u"Kurztext", [](const Stuecke& s) { return s.D + s.C + s.R + u' ' + s.K; }},
    Satzart{u"Ltext", [](const Stuecke& s) { return s.L + s.R + u' ' + s.K; }},
    Satzart{u"Geschichtetext", [](const Stuecke& s) { return s.R + u' ' + s.K; }},
    Satzart{u"Ereignis Kurztext", [](const Stuecke& s) { return s.A + u": "_s + s.D + s.C + s.R + u' ' + s.K; }},
};

// The type's sentence texts; a type not found, or a field not readable, gives empty texts.
struct Typtexte {
  QString Text_vor, Text_nach, Ereignisgrund, Art;
  int ortpos = 0;
};

Typtexte Typtexte_lesen(Datenbankmodul_50::Hostdatenbank& stand, qint16 Ereignisart) {
  Typtexte texte;
  dao::Recordset* zeile = nullptr;
  os::ignoreErrors([&] {
    stand.rsEreignisdb.setIndex(u"Index"_s);
    stand.rsEreignisdb.seek(u"="_s, {dao::Value(int(Ereignisart))});
    if (!stand.rsEreignisdb.noMatch()) zeile = &stand.rsEreignisdb;
  });
  if (!zeile) {
    os::ignoreErrors([&] {
      Datenbankmodul_50::rsEreignisarten_Deutsch.findFirst(u"Index = "_s + QString::number(Ereignisart));
      if (!Datenbankmodul_50::rsEreignisarten_Deutsch.noMatch()) zeile = &Datenbankmodul_50::rsEreignisarten_Deutsch;
    });
  }
  if (!zeile) return texte;
  os::ignoreErrors([&] { texte.Text_vor = zeile->value(u"Text_vor"_s).toString(); });
  os::ignoreErrors([&] { texte.Text_nach = zeile->value(u"Text_nach"_s).toString(); });
  os::ignoreErrors([&] { texte.Ereignisgrund = zeile->value(u"Ereignisgrund"_s).toString(); });
  os::ignoreErrors([&] { texte.Art = zeile->value(u"Art"_s).toString(); });
  os::ignoreErrors([&] { texte.ortpos = zeile->value(u"ortpos"_s).toInt(); });
  return texte;
}

// The first participant linked with "d" (exactly, lower case); 0 when there is none.
qint64 erster_Beteiligter(dao::Database& datenbank, qint64 Ereignis) {
  dao::Recordset beteiligte = datenbank.openRecordset(u"SELECT * FROM Ereignis_DS WHERE Ziel = ?"_s,
                                                      {dao::Value::fromCurrency(static_cast<double>(Ereignis))});
  qint64 subjekt = 0;
  for (; !beteiligte.eof(); beteiligte.moveNext()) {
    if (beteiligte.value(u"Ursprung"_s).toString() == u"d"_s) {
      subjekt = beteiligte.value(u"quelle"_s).toLongLong();
      break;
    }
  }
  beteiligte.close();
  return subjekt;
}

QString Name(Datenbankmodul_50::Hostdatenbank& stand, qint64 person) {
  return Personenname(stand, dao::Value::fromCurrency(static_cast<double>(person)), 0);
}

}  // namespace

QString Ereignistext_bilden(Datenbankmodul_50::Hostdatenbank& stand, const QString& Art, qint64 Person,
                            qint16 Ereignisart, const QString& Datumszusatz, const QString& Datum_von,
                            const QString& Datum_bis, const QString& Kurztext, const QString& Grund,
                            const QString& Ort, qint64& Partner, qint64 Ereignis, qint16 Jahrestag) {
  const bool Wortschatz = Add_in_50::laufendesProgramm == Add_in_50::Programm::Wortschatz;
  qint64 Subjekt = Person;
  if (Ereignis != 0) {
    if (const qint64 erster = erster_Beteiligter(stand.Datenbank, Ereignis); erster != 0) Subjekt = erster;
    Partner = Datenbankmodul_50::ereignis_ehepartner(stand.Datenbank, Subjekt, Ereignis, true);
  }

  Stuecke s;
  s.S = Subjekt == 0 ? u"?"_s : Name(stand, Subjekt);
  const Typtexte typ = Typtexte_lesen(stand, Ereignisart);
  s.V = getrimmt(typ.Text_vor) + u' ';
  s.N = getrimmt(typ.Text_nach).isEmpty() ? QString() : u' ' + getrimmt(typ.Text_nach);
  s.G = getrimmt(typ.Ereignisgrund);
  s.A = getrimmt(typ.Art);
  s.P = Partner == 0 ? u" ?"_s : u' ' + Name(stand, Partner);
  s.O = getrimmt(Ort).isEmpty() ? QString() : u" in "_s + getrimmt(Ort);
  s.R = getrimmt(Grund).isEmpty() ? QString() : u' ' + s.G + u' ' + getrimmt(Grund);
  const QString zusatz = getrimmt(Datumszusatz), von = getrimmt(Datum_von);
  s.D = zusatz.isEmpty() || von.isEmpty() ? zusatz + von : zusatz + u' ' + von;
  if (!getrimmt(Datum_bis).isEmpty()) s.D += u" bis "_s + getrimmt(Datum_bis);
  if (!getrimmt(s.D).isEmpty()) s.D = getrimmt(s.D) + u' ';
  s.K = Kurztext;

  const bool Partner_ist_Subjekt = Partner != 0 && Partner == Subjekt;
  if (Partner == 0) s.C = s.V + s.S + s.O + s.N;
  else if (!Partner_ist_Subjekt) s.C = typ.ortpos == 0 ? s.V + s.S + s.O + s.N + s.P : s.V + s.S + s.N + s.P + s.O;
  if (!Partner_ist_Subjekt) s.Nummer = QString::number(Jahrestag) + u' ';

  if (Partner == 0) s.L = Wortschatz && Subjekt != Person ? s.S + s.O : s.O;
  else if (Partner_ist_Subjekt) s.L.clear();
  else if (Subjekt == Person) s.L = s.N + s.P + s.O;
  else if (Partner == Person) s.L = s.N + u' ' + s.S + s.O;
  else s.L = Wortschatz ? s.S + s.N + s.P + s.O : s.C;

  for (const Satzart& art : kSatzarten)
    if (Art == art.name) return Wortschatz ? art.satz(s).left(255) : art.satz(s);
  return {};
}

}  // namespace AllgemeineModule
