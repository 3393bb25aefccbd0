#include "database/datenbankmodul_50.h"

#include "database/arbeitskopie.h"
#include "database/importform.h"
#include "database/strukturschritte.h"
#include "database/umwandlung.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/forms/control.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include "platform/values/text_rules.h"

#include <QGuiApplication>
#include <algorithm>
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
    freigeben();
    if (form_ && timer_) timer_->setEnabled(timerAn_);
  }
  // The host's main window takes input again; its timer waits for the final reopen.
  void freigeben() {
    if (form_) form_->setEnabled(true);
  }
  bool im_Host() const { return !form_.isNull(); }
  Hauptform_gesperrt(const Hauptform_gesperrt&) = delete;
  Hauptform_gesperrt& operator=(const Hauptform_gesperrt&) = delete;

 private:
  QPointer<forms::Form> form_;
  QPointer<forms::Control> timer_;
  bool timerAn_ = false;
};

// The pointer shows the hourglass while the run works, and the normal one while it waits for
// the user.
class Sanduhr {
 public:
  Sanduhr() { an(); }
  ~Sanduhr() { aus(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
  void an() {
    if (!an_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    an_ = true;
  }
  void aus() {
    if (an_) QGuiApplication::restoreOverrideCursor();
    an_ = false;
  }

 private:
  bool an_ = false;
};

void Bereinigen(const dao::Database& datenbank) {
  for (const Struktur::Bereinigung& b : Struktur::Bereinigungen())
    if (b.im_Upgrade) datenbank.execute(u"UPDATE [%1] SET %2 WHERE %3"_s.arg(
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


// A refusal names the file; the database is closed unchanged.
[[noreturn]] void ablehnen(Hostdatenbank& stand, int nummer, const QString& vorgabe, const QString& pfad,
                           const QString& zusatz = {}) {
  if (stand.Datenbank.isValid()) stand.Datenbank.close();
  QString text = Sprachemodul::Text_holen(vorgabe);
  text.replace(u"###"_s, pfad);
  throw dao::Error(nummer, text + zusatz);
}

bool gleicher_Name(QStringView a, QStringView b) {
  return values::trimBlanks(a).compare(values::trimBlanks(b), Qt::CaseInsensitive) == 0;
}

// A field or table to add or remove, as the file names its table.
struct Feldaenderung {
  QString tabelle;
  dao::FieldDef feld;
};

class Lauf {
 public:
  Lauf(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag, const Upgradeanzeige& anzeige)
      : stand_(stand), ordner_(Ordner), datei_(Datei), flag_(Flag), anzeige_(anzeige) {}

  void ausfuehren() {
    Hauptform_gesperrt gesperrt;
    Sanduhr sanduhr;
    try {
      Eingang_pruefen();
      if (!Schritte_ausfuehren()) {
        Bereinigen(stand_.Datenbank);
        Ereignisarten_vervollstaendigen(stand_);
      }
      gesperrt.freigeben();
      sanduhr.aus();
      if (Meldung9951_gezeigt) {
        anzeige_.Ende();
        if (gesperrt.im_Host()) Msgboxmodul::Meldung(Sprachemodul::Text_holen(9952), 64, Add_in_50::Programmname);
        Meldung9951_gezeigt = false;
        Datenbank_oeffnen(stand_, ordner_, datei_, 0, anzeige_);
      }
      if (kopie_) Kopie_einsetzen();
    } catch (const dao::Error& fehler) {
      // The progress display goes and the next upgrade shows its message again.
      if (Meldung9951_gezeigt) anzeige_.Ende();
      Meldung9951_gezeigt = false;
      Kopie_verwerfen();
      if (Upgrade_abgelehnt(fehler.number())) throw;
      ablehnen(stand_, kNicht_aktualisiert, kNicht_aktualisiert_Text.toString(), Pfad(), fehler.description());
    } catch (...) {
      Kopie_verwerfen();
      throw;
    }
  }

 private:
  static constexpr QStringView kNicht_aktualisiert_Text =
      u"90102 Die Datei ### konnte nicht an die aktuelle Version angepasst werden und bleibt, wie sie war: ";

  QString Pfad() const { return ordner_ + u'/' + datei_; }

  // A version-4 file is left to the conversion, and refused while there is none; a current
  // one must have every table that no step adds.
  void Eingang_pruefen() {
    if (Struktur::Versionsnummer(stand_) < 5) {
      // A damaged version text on a current file would have every name emptied.
      if (!Umwandlung::Version4_Layout(stand_))
        ablehnen(stand_, Umwandlung::kKein_Version4_Layout,
                 u"90120 Die Datei ### trägt eine Versionsnummer unter 5, hat aber nicht den Aufbau einer Datenbank "
                 u"der Version 4. Sie wird nicht umgewandelt und bleibt unverändert."_s,
                 Pfad());
      return;
    }
    if (const QString name = fehlende_Tabelle(); !name.isEmpty())
      ablehnen(stand_, kKeine_Hostdatenbank,
               u"90103 Die Datei ### ist keine Datenbank von #PROGNAME#. Es fehlt die Tabelle "_s, Pfad(), name);
  }

  // The first table of a current file that no step adds and the file lacks; empty when none.
  QString fehlende_Tabelle() const {
    for (const Datenbankschema::Table& tabelle : Datenbankschema::tables()) {
      const bool von_einem_Schritt =
          !tabelle.origin.inTemplate && tabelle.origin.steps[0] != Datenbankschema::Conversion;
      if (tabelle.database != Datenbankschema::Database::Host || von_einem_Schritt) continue;
      if (!stand_.Datenbank.hasTable(tabelle.name.toString())) return tabelle.name.toString();
    }
    return {};
  }

  // Before the first change the file is checked and the upgrade goes on on its copy; nested
  // runs find the copy in use and work on it too.
  void Auf_Kopie_wechseln() {
    stand_.Datenbank.close();
    Arbeitskopie::beginnen(Pfad());
    kopie_ = true;
    Verbindung_oeffnen(Arbeitskopie::Ziel(Pfad()));
  }

  // The database and its own tables' handles on the file; the side tables stay as they are.
  void Verbindung_oeffnen(const QString& datei) {
    stand_.Datenbank = dao::engine().defaultWorkspace().openDatabase(datei);
    for (const Tabellensatz& satz : Tabellensaetze())
      if (satz.eigener) Tabellensatz_oeffnen(stand_, satz);
  }

  // The copy replaces the file only when it is of the current version and complete, so that
  // no later open refuses what the upgrade made.
  void Kopie_einsetzen() {
    if (Struktur::Versionsnummer(stand_) < 5) {
      dao::Recordset version = stand_.rsVersion;
      version.moveFirst();
      const QString name = version.eof() ? QString() : version.value(u"versionname"_s).toString();
      ablehnen(stand_, kNicht_aktualisiert, kNicht_aktualisiert_Text.toString(), Pfad(),
               Sprachemodul::Text_holen(u"90105 die angepasste Datei trüge noch die Versionsnummer "_s) + name);
    }
    if (const QString name = fehlende_Tabelle(); !name.isEmpty())
      ablehnen(stand_, kNicht_aktualisiert, kNicht_aktualisiert_Text.toString(), Pfad(),
               Sprachemodul::Text_holen(u"90106 der angepassten Datei fehlte die Tabelle "_s) + name);
    stand_.Datenbank.close();
    Arbeitskopie::einsetzen(Pfad());
    kopie_ = false;
    Verbindung_oeffnen(Pfad());
  }

  void Kopie_verwerfen() {
    if (!kopie_) return;
    kopie_ = false;
    if (stand_.Datenbank.isValid()) stand_.Datenbank.close();
    Arbeitskopie::verwerfen(Pfad());
  }

  // True when the conversion ran: the rest of the run is left to the reopen.
  bool Schritte_ausfuehren() {
    for (const Struktur::Schritt& schritt : Struktur::Schritte()) {
      if (!gilt(schritt)) continue;
      if (Arbeitskopie::verwenden && !Arbeitskopie::in_Arbeit(Pfad())) Auf_Kopie_wechseln();
      if (!schritt.still) Meldung_einmal();
      if (schritt.step == Datenbankschema::Conversion) {
        Version4_umwandeln(stand_, ordner_, datei_, flag_, anzeige_);
        return true;
      }
      Schritt_ausfuehren(schritt);
      if (schritt.wiederoeffnen) Datenbank_oeffnen(stand_, ordner_, datei_, 0, anzeige_);
    }
    return false;
  }

  void Meldung_einmal() {
    if (Meldung9951_gezeigt) return;
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    anzeige_.Meldung();
    QGuiApplication::restoreOverrideCursor();
    Meldung9951_gezeigt = true;
  }

  // The handle that reads the table; an empty one when the table is missing.
  dao::Recordset handle(QStringView tabelle) const {
    const Tabellensatz* satz = Tabellensatz_von(tabelle);
    return satz ? satz->in(stand_) : dao::Recordset();
  }

  // Present is what the table's open recordset has, the names compared without regard to case.
  bool hat_Feld(QStringView tabelle, QStringView feld) const {
    const dao::Recordset rs = handle(tabelle);
    return rs.isValid() && rs.hasField(feld.toString());
  }

  bool gilt(const Struktur::Schritt& schritt) const {
    using enum Struktur::Bedingung;
    switch (schritt.bedingung) {
      case Feld_fehlt: return !hat_Feld(schritt.tabelle, schritt.feld);
      case Version4_Feld_fehlt:
        return Struktur::Versionsnummer(stand_) < 5 && !hat_Feld(schritt.tabelle, schritt.feld);
      case Feld_ist_Integer:
        return hat_Feld(schritt.tabelle, schritt.feld) &&
               handle(schritt.tabelle).field(schritt.feld.toString()).type() == dao::FieldType::Integer;
      case Feld_vorhanden: return hat_Feld(schritt.tabelle, schritt.feld);
      case Tabelle_fehlt: return !stand_.Datenbank.hasTable(schritt.tabelle.toString());
      case Version4: return Struktur::Versionsnummer(stand_) < 5;
      case Eines_fehlt:
        for (const Feldaenderung& f : Zugaenge(schritt.step))
          if (!hat_Feld(f.tabelle, f.feld.name)) return true;
        return false;
    }
    return false;
  }

  // The table as the file names it: a version-4 file keeps the notes under their old name.
  QString Dateiname(const Datenbankschema::Table& tabelle) const {
    const QString name = tabelle.name.toString();
    if (!stand_.Datenbank.hasTable(name) && !tabelle.formerName.isEmpty() &&
        stand_.Datenbank.hasTable(tabelle.formerName.toString()))
      return tabelle.formerName.toString();
    return name;
  }

  // The fields the step adds, in the type the step gives them: a field that a later step
  // re-adds under another type comes as the older files had it.
  std::vector<Feldaenderung> Zugaenge(Datenbankschema::Step step) const {
    std::vector<Feldaenderung> zugaenge;
    auto frueher = [&](QStringView tabelle, QStringView feld) -> const Datenbankschema::Field* {
      for (const Datenbankschema::FormerField& f : Datenbankschema::formerFields())
        if (f.field.origin.addedBy(step) && gleicher_Name(f.table, tabelle) && gleicher_Name(f.field.name, feld))
          return &f.field;
      return nullptr;
    };
    for (const Datenbankschema::Table& tabelle : Datenbankschema::tables()) {
      if (tabelle.database != Datenbankschema::Database::Host) continue;
      for (const Datenbankschema::Field& feld : tabelle.fields) {
        if (!feld.origin.addedBy(step)) continue;
        const Datenbankschema::Field* alt = frueher(tabelle.name, feld.name);
        zugaenge.push_back({Dateiname(tabelle), Felddefinition(alt ? *alt : feld)});
      }
    }
    for (const Datenbankschema::FormerField& f : Datenbankschema::formerFields())
      if (f.field.origin.addedBy(step) && !Datenbankschema::field(f.table, f.field.name))
        zugaenge.push_back({Dateiname(*Datenbankschema::table(f.table)), Felddefinition(f.field)});
    return zugaenge;
  }

  // The fields of older files that the step takes out.
  static std::vector<Feldaenderung> Abgaenge(Datenbankschema::Step step) {
    std::vector<Feldaenderung> abgaenge;
    for (const Datenbankschema::FormerField& f : Datenbankschema::formerFields())
      if (f.removedBy == step) abgaenge.push_back({f.table.toString(), Felddefinition(f.field)});
    return abgaenge;
  }

  // One step whole or not at all: a step left half done would never run again, its test
  // finding the fields there.
  void Schritt_ausfuehren(const Struktur::Schritt& schritt) {
    std::vector<int> werte = schritt.fortschritt;
    std::size_t naechster = 0;
    auto weiter = [&] {
      if (naechster < werte.size()) anzeige_.Fortschritt(werte[naechster++]);
    };
    weiter();

    const std::vector<Feldaenderung> abgaenge = Abgaenge(schritt.step);
    const std::vector<Feldaenderung> zugaenge = Zugaenge(schritt.step);
    QStringList tabellen;
    auto beruehrt = [&](const QString& tabelle) {
      if (!tabellen.contains(tabelle, Qt::CaseInsensitive)) tabellen << tabelle;
    };
    for (const Feldaenderung& f : abgaenge) beruehrt(f.tabelle);
    for (const Feldaenderung& f : zugaenge) beruehrt(f.tabelle);

    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    arbeitsbereich.beginTrans();
    try {
      // An open recordset neither lets a field go nor takes one that is added.
      for (const QString& tabelle : tabellen)
        if (const Tabellensatz* satz = Tabellensatz_von(tabelle); satz && satz->in(stand_).isValid()) satz->in(stand_).close();
      Tabellen_anlegen(schritt.step);
      for (const Feldaenderung& f : abgaenge) {
        dao::TableDef definition = stand_.Datenbank.tableDef(f.tabelle);
        if (definition.hasField(f.feld.name)) definition.deleteField(f.feld.name);
      }
      std::vector<Feldaenderung> neu;
      for (const Feldaenderung& f : zugaenge) {
        dao::TableDef definition = stand_.Datenbank.tableDef(f.tabelle);
        if (definition.hasField(f.feld.name)) continue;
        definition.appendField(f.feld);
        neu.push_back(f);
      }
      for (const QString& tabelle : tabellen)
        if (const Tabellensatz* satz = Tabellensatz_von(tabelle)) Tabellensatz_oeffnen(stand_, *satz);
      weiter();

      for (const Struktur::Anfangswert& a : schritt.werte) {
        if (Anfangswert_entfaellt(a, zugaenge, neu)) continue;
        QString sql = u"UPDATE ["_s + Satzname(a.tabelle) + u"] SET ["_s + a.feld.toString() + u"] = ?"_s;
        if (!a.wo.isEmpty()) sql += u" WHERE "_s + a.wo.toString();
        stand_.Datenbank.execute(sql, {a.berechnet ? a.berechnet() : a.wert});
        weiter();
      }
      if (schritt.eigene) {
        Struktur::Schrittlauf lauf{stand_, weiter};
        schritt.eigene(lauf);
      }
      arbeitsbereich.commitTrans();
    } catch (const dao::Error&) {
      if (arbeitsbereich.transactionDepth() > 0) arbeitsbereich.rollback();
      throw;
    }
    while (naechster < werte.size()) weiter();
  }

  // A field the step adds that the table had already keeps its values.
  bool Anfangswert_entfaellt(const Struktur::Anfangswert& a, const std::vector<Feldaenderung>& zugaenge,
                             const std::vector<Feldaenderung>& neu) const {
    const QString tabelle = Satzname(a.tabelle);
    auto ist_es = [&](const Feldaenderung& f) {
      return gleicher_Name(f.tabelle, tabelle) && gleicher_Name(f.feld.name, a.feld);
    };
    return std::any_of(zugaenge.begin(), zugaenge.end(), ist_es) && std::none_of(neu.begin(), neu.end(), ist_es);
  }

  QString Satzname(QStringView tabelle) const { return Dateiname(*Datenbankschema::table(tabelle)); }

  // Tables the step makes, as the schema describes them.
  void Tabellen_anlegen(Datenbankschema::Step step) {
    for (const Datenbankschema::Table& tabelle : Datenbankschema::tables())
      if (tabelle.database == Datenbankschema::Database::Host && !tabelle.origin.inTemplate &&
          tabelle.origin.steps[0] == step && !stand_.Datenbank.hasTable(tabelle.name.toString()))
        Tabelle_anlegen(stand_.Datenbank, tabelle);
  }

  Hostdatenbank& stand_;
  QString& ordner_;
  QString& datei_;
  qint16 flag_;
  const Upgradeanzeige& anzeige_;
  bool kopie_ = false;  // this run began the copy and puts it in place
};

}  // namespace

const Tabellensatz* Tabellensatz_von(QStringView tabelle) {
  for (const Tabellensatz& satz : Tabellensaetze())
    if (satz.eigener && (gleicher_Name(satz.tabelle, tabelle) || (!satz.ersatz.isEmpty() && gleicher_Name(satz.ersatz, tabelle))))
      return &satz;
  return nullptr;
}

bool Meldung9951_gezeigt = false;
std::function<void(Hostdatenbank&, QString&, QString&, qint16, const Upgradeanzeige&)> Version4_umwandeln =
    Umwandlung::Version4_umwandeln;

const Upgradeanzeige& Importform_anzeige() {
  static const Upgradeanzeige anzeige{
      [] { Msgboxmodul::Meldung(Sprachemodul::Text_holen(9951), 64, Add_in_50::Programmname); },
      [](int wert) {
        Importform& form = forms::form<Importform>();
        form.Update.setValue(wert);
        form.Refresh();
      },
      [] {
        if (Importform* form = forms::loadedForm<Importform>()) forms::Unload(*form);
      },
      [](const QString& text) { forms::form<Importform>().Info.setCaption(text); },
      // The message is not hidden behind the progress window, and the pointer waits for the user.
      [](const QString& text) {
        if (Importform* form = forms::loadedForm<Importform>()) Dateienmodul::Fenster_oben_halten(*form, 0, -1);
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        Msgboxmodul::Meldung(text, 0, QString());
        QGuiApplication::restoreOverrideCursor();
      },
  };
  return anzeige;
}

dao::FieldDef Felddefinition(const Datenbankschema::Field& feld) {
  return {(feld.createdAs.isEmpty() ? feld.name : feld.createdAs).toString(), feld.type, feld.size,
          feld.allowZeroLength};
}

void Tabelle_anlegen(dao::Database& datenbank, const Datenbankschema::Table& tabelle, const QString& name) {
  dao::TableDef definition = datenbank.createTableDef(
      !name.isEmpty() ? name : (tabelle.createdAs.isEmpty() ? tabelle.name : tabelle.createdAs).toString());
  for (const Datenbankschema::Field& feld : tabelle.fields) definition.appendField(Felddefinition(feld));
  for (const Datenbankschema::Index& index : tabelle.indexes) {
    QStringList schluessel;
    for (QStringView feld : index.fields()) schluessel << feld.toString();
    definition.appendIndex({index.name.toString(), schluessel, index.unique, index.primary});
  }
  datenbank.appendTableDef(definition);
}

void Datenbankstruktur_aktualisieren(QString& Ordner, QString& Datei, qint16 Flag) {
  Datenbankstruktur_aktualisieren(Modulstand, Ordner, Datei, Flag);
}

void Datenbankstruktur_aktualisieren(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag,
                                     const Upgradeanzeige& anzeige) {
  Lauf(stand, Ordner, Datei, Flag, anzeige).ausfuehren();
}

}  // namespace Datenbankmodul_50
