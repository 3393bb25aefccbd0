// The input aids of record windows: swallowed keys and the type-ahead completion of a text
// box from the places and notes of a host database.
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "presentation/allgemeinemodule_eingabe.h"
#include "database/datenbankmodul_50.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Apostrophe and braces become 0, which swallows the key. Every other code passes unchanged,
// backspace 8 included. The code is changed in place and also returned.
TEST(Sonderzeichen_sperren, SwallowsApostropheAndBraces) {
  const struct {
    int code, erwartet;
  } faelle[] = {{'\'', 0}, {'{', 0}, {'}', 0}, {'"', '"'}, {'A', 'A'}, {8, 8}};
  for (const auto& fall : faelle) {
    int code = fall.code;
    EXPECT_EQ(AllgemeineModule::Sonderzeichen_sperren(code), fall.erwartet);
    EXPECT_EQ(code, fall.erwartet);
  }
}

class Boxform : public forms::Form {
 public:
  Boxform() : forms::Form(u"Ortform"_s), Ort(*this, u"Ort"_s) {}
  forms::TextBox Ort;
};

class Vervollstaendigung : public presentation_test::HostFixture {
 protected:
  // The place rows are stored out of counter order and include one with an apostrophe. Counter
  // goes in as a currency value and comes back as the box's Tag. The database becomes
  // aktuelleDatenbank, which is where the completion searches.
  Vervollstaendigung() : db(Datenbank(u"Orte.KV5"_s, {u"Ort", u"Notiz", u"Namen"})) {
    const auto zeile = [](int nummer, const QString& feld, const QString& text) {
      return presentation_test::Zeile{{u"Counter"_s, dao::Value::fromCurrency(nummer)}, {feld, text}};
    };
    Zeilen(db, u"Ort"_s,
           {zeile(7, u"Name"_s, u"Ulm"_s), zeile(3, u"Name"_s, u"Aalen"_s), zeile(8, u"Name"_s, u"Ulmen"_s),
            zeile(9, u"Name"_s, u"O'Bergen"_s)});
    Zeilen(db, u"Notiz"_s, {zeile(4, u"Name"_s, u"Brief an Anna"_s)});
    Zeilen(db, u"Namen"_s, {zeile(5, u"Namen"_s, u"Ulrich"_s)});
    Datenbankmodul_50::aktuelleDatenbank = db;
  }
  ~Vervollstaendigung() override {
    // Suchergebnis is a global recordset that is remembered between keys. Closing and resetting it
    // keeps one test's search out of the next.
    if (AllgemeineModule::Suchergebnis.isValid()) AllgemeineModule::Suchergebnis.close();
    AllgemeineModule::Suchergebnis = {};
  }

  // The user has typed the text; the key that ended the typing follows.
  void tippen(const QString& text, int taste, const QString& quelle = u"Ort"_s) {
    box.setText(text);
    // The caret sits at the end of the text, as it would after typing.
    box.setSelStart(static_cast<int>(text.size()));
    AllgemeineModule::Eingabe_vervollstaendigen(box, quelle, u"Name LIKE '"_s, taste);
  }
  void taste(int code, const QString& quelle = u"Ort"_s) {
    AllgemeineModule::Eingabe_vervollstaendigen(box, quelle, u"Name LIKE '"_s, code);
  }

  dao::Database db;
  Boxform form;
  forms::TextBox& box = form.Ort;
};

TEST_F(Vervollstaendigung, CompletesAPlaceAndStepsThroughTheMatches) {
  QList<QList<bool>> formularstatus;
  Add_in_50::Hooks.Formularstatus = [&](const QList<bool>& werte) {
    formularstatus << werte;
    return QVariant();
  };
  // Case is ignored, so "ul" finds Ulm (counter 7) ahead of Ulmen. The two typed characters stay
  // and the completed rest is selected.
  tippen(u"ul"_s, 'L');
  // The host's form status is told that the record changed.
  EXPECT_EQ(formularstatus, QList<QList<bool>>{{true}});
  Add_in_50::Hooks = {};
  EXPECT_EQ(box.Text(), u"Ulm"_s);
  EXPECT_EQ(box.Tag(), u"7"_s);
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelText(), u"m"_s);

  // Key 40 moves to the next remembered match and key 38 back to the previous one.
  taste(40);
  EXPECT_EQ(box.Text(), u"Ulmen"_s);
  EXPECT_EQ(box.Tag(), u"8"_s);
  EXPECT_EQ(box.SelText(), u"men"_s);
  taste(40);  // no further match: the box stays
  EXPECT_EQ(box.Text(), u"Ulmen"_s);
  taste(38);
  EXPECT_EQ(box.Text(), u"Ulm"_s);
  EXPECT_EQ(box.Tag(), u"7"_s);
}

TEST_F(Vervollstaendigung, TypedTextMatchesOnlyItself) {
  // The apostrophe is searched for literally and does not end the text of the query.
  tippen(u"O'B"_s, 'B');
  EXPECT_EQ(box.Text(), u"O'Bergen"_s);
  EXPECT_EQ(box.Tag(), u"9"_s);

  // With no match, the text stays, Tag becomes "0" and the remembered search is closed.
  tippen(u"U*"_s, '8');  // a star is no pattern here
  EXPECT_EQ(box.Text(), u"U*"_s);
  EXPECT_EQ(box.Tag(), u"0"_s);
  EXPECT_FALSE(AllgemeineModule::Suchergebnis.isValid());

  tippen(u"Ulm ["_s, 'X');
  EXPECT_EQ(box.Tag(), u"0"_s);
}

TEST_F(Vervollstaendigung, SourcesOtherThanPlacesAndNotesOnlyMarkTheMatch) {
  // The source name is matched regardless of case and stored as "Notiz"; notes are completed in
  // the same way as places.
  tippen(u"brief"_s, 'F', u"NOTIZ"_s);
  EXPECT_EQ(box.Text(), u"Brief an Anna"_s);
  EXPECT_EQ(box.Tag(), u"4"_s);
  EXPECT_EQ(AllgemeineModule::Suchquelle, u"Notiz"_s);

  box.setTag(QString());
  AllgemeineModule::Eingabe_vervollstaendigen(box, u"Namen"_s, u"Namen LIKE '"_s, 'U');
  EXPECT_EQ(box.Text(), u"Brief an Anna"_s);
  EXPECT_EQ(box.Tag(), u"0"_s);  // no name word begins so
  box.setText(u"Ul"_s);
  box.setSelStart(2);
  // For Namen nothing is completed. "Ul" begins a name word, so the text stays and Tag becomes
  // "NoAction".
  AllgemeineModule::Eingabe_vervollstaendigen(box, u"Namen"_s, u"Namen LIKE '"_s, 'L');
  EXPECT_EQ(box.Text(), u"Ul"_s);
  EXPECT_EQ(box.Tag(), u"NoAction"_s);
}

TEST_F(Vervollstaendigung, BackspaceEmptiesTheBoxAndForgetsTheSearch) {
  tippen(u"Ul"_s, 'L');
  ASSERT_TRUE(AllgemeineModule::Suchergebnis.isValid());
  taste(13);  // other control keys do nothing
  EXPECT_EQ(box.Text(), u"Ulm"_s);
  // Backspace empties the box and closes the search, so the following 40 has nothing to step
  // through.
  taste(8);
  EXPECT_EQ(box.Text(), QString());
  EXPECT_EQ(box.Tag(), u"0"_s);
  EXPECT_FALSE(AllgemeineModule::Suchergebnis.isValid());
  taste(40);  // nothing remembered: an empty box stays empty
  EXPECT_EQ(box.Text(), QString());
}

TEST_F(Vervollstaendigung, NothingHappensWhileTheHostSettingIsOff) {
  // Refortcomplete set to 0 in the Ansicht section of programm.ini switches completion off,
  // leaving text and Tag untouched.
  INI::Wert_schreiben(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Ansicht"_s, u"Refortcomplete"_s, u"0"_s);
  box.setTag(u"x"_s);
  tippen(u"Ul"_s, 'L');
  EXPECT_EQ(box.Text(), u"Ul"_s);
  EXPECT_EQ(box.Tag(), u"x"_s);
}

}  // namespace
