#include "database/datenbankmodul_50.h"

#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/forms/control.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QGuiApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {
namespace {

// The host's main window and its window timer stay still while its database changes.
class Hauptform_gesperrt {
 public:
  Hauptform_gesperrt() {
    if (!Add_in_50::Hauptform || Add_in_50::Hauptform->Name() != u"Container"_s) return;
    form_ = Add_in_50::Hauptform;
    timer_ = form_->control(u"Fenstertimer"_s);
    if (timer_) {
      timerAn_ = timer_->Enabled();
      timer_->setEnabled(false);
    }
    form_->setEnabled(false);
  }
  ~Hauptform_gesperrt() {
    if (!form_) return;
    form_->setEnabled(true);
    if (timer_) timer_->setEnabled(timerAn_);
  }
  Hauptform_gesperrt(const Hauptform_gesperrt&) = delete;
  Hauptform_gesperrt& operator=(const Hauptform_gesperrt&) = delete;

 private:
  QPointer<forms::Form> form_;
  QPointer<forms::Control> timer_;
  bool timerAn_ = false;
};

class Sanduhr {
 public:
  Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// The error carries the number of its text.
[[noreturn]] void aelteren_Aufbau_ablehnen(Hostdatenbank& stand, const QString& pfad, const QString& fehlt) {
  stand.Datenbank.close();
  QString meldung = Sprachemodul::Text_holen(kAelterer_Aufbau);
  meldung.replace(u"###"_s, pfad);
  throw dao::Error(kAelterer_Aufbau, meldung + fehlt);
}

// The steps that bring an older structure up to date are not there yet: such a database is
// closed untouched and refused.
void Aufbau_pruefen(Hostdatenbank& stand, const QString& pfad) {
  const dao::Database& datenbank = stand.Datenbank;
  for (const Datenbankschema::Table& tabelle : Datenbankschema::tables()) {
    if (tabelle.database != Datenbankschema::Database::Host) continue;
    const QString name = tabelle.name.toString();
    if (!datenbank.hasTable(name)) aelteren_Aufbau_ablehnen(stand, pfad, name);
    const dao::TableDef definition = datenbank.tableDef(name);
    for (const Datenbankschema::Field& feld : tabelle.fields)
      if (!definition.hasField(feld.name.toString()))
        aelteren_Aufbau_ablehnen(stand, pfad, name + u'.' + feld.name.toString());
  }
}

// Old or missing values that every open puts right, in this order.
struct Bereinigung {
  const char16_t* tabelle;
  const char16_t* setzen;
  const char16_t* wo;
};
constexpr Bereinigung kBereinigungen[] = {
    {u"Ereignis", u"bTag = 0", u"bTag Is Null"},
    {u"Ereignis", u"[Text] = ' '", u"[Text] Is Null"},
    {u"Ereignis", u"bMonat = 0", u"bMonat Is Null"},
    {u"Ereignis", u"bJahr = 0", u"bJahr Is Null"},
    {u"Ereignis", u"bDatum = ''", u"bDatum Is Null"},
    {u"Ereignis", u"vTag = 0, vMonat = 0, vJahr = 0", u"vJahr = 4000"},
    {u"Ereignis", u"Kurztext = ' '", u"Kurztext Is Null"},
    {u"Daten", u"GTag = 0, GMonat = 0, GJahr = 0", u"GJahr = 4000"},
    {u"Daten", u"STag = 0, SMonat = 0, SJahr = 0", u"SJahr = 4000"},
    {u"Daten", u"Religion = ''", u"Religion Is Null"},
    {u"Daten", u"Familienname = ''", u"Familienname Is Null"},
    {u"Daten", u"OnlineDate = 0", u"OnlineDate Is Null"},
    {u"Daten", u"SSort = ''", u"SJahr = 0"},
    {u"Notiz", u"[Name] = ' '", u"[Name] Is Null"},
    {u"Notiz", u"erfasst = 0", u"erfasst Is Null"},
    {u"Notiz", u"geaendert = 0", u"geaendert Is Null"},
    {u"Daten", u"Patronym = ''", u"Patronym Is Null"},
    {u"Adressen", u"Ort = 0", u"Ort Is Null"},
    {u"Quellen_DS", u"Art_Ziel = 0", u"Art_Ziel Is Null"},
};

void Bereinigen(const dao::Database& datenbank) {
  for (const Bereinigung& b : kBereinigungen)
    datenbank.execute(u"UPDATE [%1] SET %2 WHERE %3"_s.arg(
        QStringView(b.tabelle), QStringView(b.setzen), QStringView(b.wo)));
}

// Every main type that the database's own event types name comes from the master table
// when it is missing.
void Ereignisarten_vervollstaendigen(Hostdatenbank& stand) {
  dao::Recordset arten = stand.Datenbank.openRecordset(
      u"SELECT mainindex FROM Ereignisdb WHERE mainindex > -1 ORDER BY mainindex"_s,
      dao::RecordsetType::Snapshot);
  for (; !arten.eof(); arten.moveNext()) {
    forms::DoEvents();
    Ereignisart_sicherstellen(stand, static_cast<qint16>(arten.value(0).toInt()));
  }
  arten.close();
}

}  // namespace

void Datenbankstruktur_aktualisieren(QString& Ordner, QString& Datei, qint16 Flag) {
  Datenbankstruktur_aktualisieren(Modulstand, Ordner, Datei, Flag);
}

void Datenbankstruktur_aktualisieren(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 /*Flag*/) {
  Hauptform_gesperrt gesperrt;
  Sanduhr sanduhr;
  Aufbau_pruefen(stand, Ordner + u'/' + Datei);
  Bereinigen(stand.Datenbank);
  Ereignisarten_vervollstaendigen(stand);
}

}  // namespace Datenbankmodul_50
