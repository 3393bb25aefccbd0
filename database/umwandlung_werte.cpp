/*
 * Turns the old values of one row into what the converted layout stores, with no state kept
 * between calls. Namen_bilden walks a person's name links in the given order and lets each role
 * letter of kRollen add the word to a set of working texts. It then settles birth name, family
 * name and note, and trims every piece. Datum_umwandeln splits a date into day, month, year, sort
 * key and display text, cut down by the first three flag characters. Listentext_ersatz builds a
 * fallback list text, and Ereignisart_neu renumbers the four changed event types.
 */
#include "database/umwandlung_werte.h"

#include "database/datummodul.h"
#include "platform/values/text_rules.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50::Umwandlung {
namespace {

QString getrimmt(QStringView text) { return values::trimBlanks(text).toString(); }

// The working texts grow by one blank and the word each time.
void anfuegen(QString& text, const QString& wort) { text.append(u' ').append(wort); }

// Each text starts empty and gains a leading blank with every word, so all of them are trimmed
// once at the end of Namen_bilden.
struct Arbeitstexte {
  QString vornamen, rufnamen, geburtsnamen, nachnamen, familienname, spitzname, titel, namenspraefix_nach,
      namenspraefix, patronym, notiz;
};

using Rolle = void (*)(Arbeitstexte&, const QString& wort, const QString& roh, const Namenslink&,
                       std::vector<Vorkommen_Zusatz>&);

// The role letters in the order they are acted on.
struct Rollenbuchstabe {
  QChar buchstabe;
  Rolle rolle;
};
// The order matters because T reads the given, birth and surname texts that V, R, N and G fill.
// For a link with roles "VT", V runs first, so T finds given names present but no surname and adds
// the word to the trailing prefix.
const Rollenbuchstabe kRollen[] = {
    {u'V', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&,
              std::vector<Vorkommen_Zusatz>&) { anfuegen(t.vornamen, w); }},
    {u'R', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&, std::vector<Vorkommen_Zusatz>&) {
       // Padding both sides with blanks makes this a whole-word test, so the first word counts
       // too: with given names " Anna Maria", the call name "Maria" is not added again, while
       // "Mari" would be.
       if (!(t.vornamen + u' ').contains(u' ' + w + u' ')) anfuegen(t.vornamen, w);
       anfuegen(t.rufnamen, w);
     }},
    {u'N', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&, std::vector<Vorkommen_Zusatz>&) {
       anfuegen(t.nachnamen, w);
       anfuegen(t.familienname, w);
     }},
    {u'G', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink& l, std::vector<Vorkommen_Zusatz>& v) {
       // The link's word key is recorded with G, in the order the links come.
       v.push_back({l.wort, u'G'});
       anfuegen(t.geburtsnamen, w);
     }},
    {u'S', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&,
              std::vector<Vorkommen_Zusatz>&) { anfuegen(t.spitzname, w); }},
    {u'P', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&,
              std::vector<Vorkommen_Zusatz>&) { anfuegen(t.patronym, w); }},
    {u'D', [](Arbeitstexte& t, const QString& w, const QString&, const Namenslink&,
              std::vector<Vorkommen_Zusatz>&) { anfuegen(t.notiz, w); }},
    // A title word before any given or birth name prefixes the name; after one it prefixes the
    // surname until a surname or birth name came, and is a title from then on.
    {u'T', [](Arbeitstexte& t, const QString& w, const QString& roh, const Namenslink& l,
              std::vector<Vorkommen_Zusatz>& v) {
       // The prefixes take the untrimmed text roh, while the title takes the trimmed word; the
       // entries M and U record which prefix the word became.
       if (!t.vornamen.isEmpty() || !t.geburtsnamen.isEmpty()) {
         if (!t.geburtsnamen.isEmpty() || !t.nachnamen.isEmpty()) {
           anfuegen(t.titel, w);
         } else {
           anfuegen(t.namenspraefix_nach, roh);
           v.push_back({l.wort, u'M'});
         }
       } else {
         anfuegen(t.namenspraefix, roh);
         v.push_back({l.wort, u'U'});
       }
     }},
};

}  // namespace

// A link whose name is Null is skipped. Each role letter acts once per link, in table order,
// however the letters are ordered or repeated in rollen; unknown letters do nothing.
Namensteile Namen_bilden(const std::vector<Namenslink>& links) {
  Arbeitstexte t;
  Namensteile teile;
  for (const Namenslink& link : links) {
    if (link.namen.isNull()) continue;
    const QString roh = link.namen.toString();
    const QString wort = getrimmt(roh);
    for (const Rollenbuchstabe& r : kRollen)
      if (link.rollen.contains(r.buchstabe)) r.rolle(t, wort, roh, link, teile.vorkommen);
  }
  // With a birth name, the surname moves into the note and the birth name becomes SURN; otherwise
  // the surname is SURN. Given G "Schulz" and N "Meyer", the result is SURN "Schulz", note "Meyer"
  // and Familienname "Meyer". Given only N "Meyer", the family name equals the birth name and is
  // cleared below.
  if (!t.geburtsnamen.isEmpty()) anfuegen(t.notiz, t.nachnamen);
  else t.geburtsnamen = t.nachnamen;
  if (values::trimBlanks(t.familienname) == values::trimBlanks(t.geburtsnamen)) t.familienname.clear();
  // Only one trailing comma is removed. The last word is already trimmed, so the comma is the
  // text's last character.
  if (t.familienname.endsWith(u',')) t.familienname.chop(1);

  teile.NPFX = getrimmt(t.namenspraefix);
  teile.GIVN = getrimmt(t.vornamen);
  teile.SPFX = getrimmt(t.namenspraefix_nach);
  teile.SURN = getrimmt(t.geburtsnamen);
  teile.Familienname = getrimmt(t.familienname);
  teile.TITL = getrimmt(t.titel);
  teile.NICK = getrimmt(t.spitzname);
  teile.Patronym = getrimmt(t.patronym);
  teile.NameNOTE = getrimmt(t.notiz);
  teile.RufNamen = getrimmt(t.rufnamen);
  return teile;
}

QString Listentext_ersatz(const dao::Value& Vnamen, const dao::Value& Nnamen, const QString& TITL) {
  // Each part is trimmed before joining, and the whole is trimmed after. An empty middle part
  // still leaves two blanks inside: "Anna", "" and "Dr." give "Anna  Dr.".
  const QString text = getrimmt(Vnamen.toString()) + u' ' + getrimmt(Nnamen.toString()) + u' ' + getrimmt(TITL);
  // The trailing blank is lost when the joined text is 255 characters or longer.
  return (getrimmt(text) + u' ').left(255);
}

namespace {

// Year, month and day as yyyymmdd, the year with at least four digits.
QString Sortierschluessel(QDate d) {
  // Years outside four digits are zero-padded to at least four: the year 850 gives "0850" followed
  // by month and day.
  if (d.year() < 1000 || d.year() > 9999)
    return u"%1%2%3"_s.arg(d.year(), 4, 10, QChar(u'0')).arg(d.month(), 2, 10, QChar(u'0')).arg(d.day(), 2, 10, QChar(u'0'));
  // Four two-digit pairs written directly: 1850-03-07 gives {18, 50, 3, 7}, which becomes
  // "18500307".
  const int teile[] = {d.year() / 100, d.year() % 100, d.month(), d.day()};
  QString sort(8, Qt::Uninitialized);
  QChar* ziffer = sort.data();
  for (const int teil : teile) {
    *ziffer++ = QChar(u'0' + teil / 10);
    *ziffer++ = QChar(u'0' + teil % 10);
  }
  return sort;
}

}  // namespace

Datumsteile Datum_umwandeln(const dao::Value& datum, const dao::Value& flags) {
  Datumsteile teile;
  // A Null date returns all zeros with an empty display and sort text, and the flags are not read.
  if (datum.isNull()) return teile;
  const QDate d = datum.toDate();
  teile.Tag = quint8(d.day());
  teile.Monat = quint8(d.month());
  teile.Jahr = qint16(d.year());
  teile.Sort = Sortierschluessel(d);
  const QString flagtext = flags.isNull() ? QString() : flags.toString();
  // A flag text shorter than three characters, or any other prefix, keeps the full date.
  const QStringView kennung = QStringView(flagtext).left(3);
  // With 1850-03-07, "X__" gives day 0 and sort "185003", and "XX_" gives day and month 0 and sort
  // "1850".
  if (kennung == u"X__"_s) {
    teile.Tag = 0;
    teile.Sort = teile.Sort.left(6);
  } else if (kennung == u"XX_"_s) {
    teile.Tag = teile.Monat = 0;
    teile.Sort = teile.Sort.left(4);
  } else if (kennung == u"XXX"_s) {
    teile = {};
  }
  // The display text is built after the flags, so it shows only the parts that were kept; under
  // "XXX" it is built from all zeros.
  teile.Datum = Datummodul::Datum_anzeigen(teile.Tag, teile.Monat, teile.Jahr, 0);
  return teile;
}

qint16 Ereignisart_neu(qint16 art) {
  struct Umnummerung {
    qint16 alt, neu;
  };
  // 50 becomes 44, 60 becomes 45, 500 becomes 46 and 501 becomes 47.
  static constexpr Umnummerung kUmnummerungen[] = {{50, 44}, {60, 45}, {500, 46}, {501, 47}};
  for (const Umnummerung& u : kUmnummerungen)
    if (u.alt == art) return u.neu;
  return art;
}

}  // namespace Datenbankmodul_50::Umwandlung
