// The target database: the folder and the file list of page 1, the new empty target made
// from the host's template, the author data of a new target, and the backup copy of page 4.
#include "datenfusion/allgemein.h"
#include "datenfusion/auswahl.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/errors.h"
#include "platform/forms/program.h"
#include "platform/system/folders.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/sequential_items.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
namespace db = Datenbankmodul_50;

namespace {

const QString kKopie = u"Kopie"_s;
const QString kSicherungsendung = u"_Backup"_s;
const QString kVorlage = u"KV.MDB"_s;
const QString kEndung = u".KV5"_s;

// The rows of the author data: label text and field of the `Version` row.
struct Verfasserzeile {
  const char16_t* text;
  const char16_t* feld;
};
constexpr Verfasserzeile kVerfasserzeilen[] = {
    {u"592 Verfasser", u"Verfasser_Name"},    {u"7314 Adresse", u"Verfasser_Adresse"},
    {u"590 Telefon", u"Verfasser_Telefon"},   {u"596 FAX", u"Verfasser_Fax"},
    {u"595 eMail", u"Verfasser_eMail"},       {u"4133 Internet", u"Verfasser_HTTP"},
    {u"591 Anmerkung", u"Verfasser_Anmerkung"},
};

int Meldung(const QString& text, int stil) { return Msgboxmodul::Meldung(text, stil, Add_in_50::Programmname); }

// A numbered text with "###" replaced by a file name.
QString mit_Datei(const QString& text, const QString& datei) {
  QString meldung = Sprachemodul::Text_holen(text);
  return meldung.replace(u"###"_s, datei);
}

// Whether the file, or the ".KV5" copy that an old ".KV" file gets, is the source: by name
// without regard to case, or as the same file on disk.
bool ist_Quelle(const QString& pfad) {
  if (!db::aktuelleDatenbank.isValid()) return false;
  const QString quelle = db::aktuelleDatenbank.name();
  for (const QString& name : {pfad, pfad + u'5'})
    if (name.compare(quelle, Qt::CaseInsensitive) == 0 || os::sameFile(name, quelle)) return true;
  return false;
}

QString Ordner_von(const QString& pfad) { return pfad.left(pfad.lastIndexOf(u'/')); }

// A text field takes as much as it holds.
void Text_setzen(dao::Recordset& satz, const QString& feld, const QString& text) {
  const dao::Field f = satz.field(feld);
  satz.setValue(feld, f.type() == dao::FieldType::Text ? text.left(f.size()) : text);
}

}  // namespace

void Auswahl::Zielwahl_verbinden() {
  // Opening a target lets events through while the databases are being swapped: nothing
  // else may start then.
  Datei_Click = [this] {
    forms::BusyGuard beschaeftigt(*this);
    if (beschaeftigt) Ziel_waehlen();
    else if (!Zielwahl_laeuft) Zielauswahl_zeigen();  // the open's own changes of the list stand
  };
  Verzeichnis->Change = [this] { Verzeichnis_Change(); };
  Verzeichnis->ButtonClick = [this] {
    if (auto ordner = forms::dialogs().folderDialog({{}, Verzeichnis->Text()})) Verzeichnis->setText(*ordner);
  };
  Neue_DB->Click = [this] { Neue_DB_Click(); };
  Coolbar_Datengrid.on(&controls::ButtonBar::ButtonClick,
                       [this](int index, const QString& key) { Coolbar_Datengrid_ButtonClick(index, key); });
}

void Auswahl::Ziel_waehlen() {
  if (Datei->ListIndex() < 0) return;
  // The user's clicks in the list wait until the target is open.
  const bool frei = Datei->Enabled();
  Datei->setEnabled(false);
  Zielwahl_laeuft = true;
  const auto zurueck = qScopeGuard([&] {
    Zielwahl_laeuft = false;
    Datei->setEnabled(frei);
  });
  setMousePointer(kHourglass);
  Coolbar_Datengrid[3].button(kKopie).setEnabled(true);
  const QString ordner = Verzeichnis->Text();
  const QString datei = Datei->FileName();
  const QString pfad = ordner + u'/' + datei;

  if (ist_Quelle(pfad)) {
    Meldung(Sprachemodul::Text_holen(u"1219 Die gewählte Zieldatenbank ist mit der Quellendatenbank identisch. "
                                     u"Ein Export ist nicht notwendig."_s),
            64);
    // The refused entry must not look chosen beside the author data of the target in use.
    Zielauswahl_zeigen();
  } else {
    Daten_geaendert = true;
    Datenbankpfad[2] = pfad;
    Zuordnung.leeren();
    if (Ziel_oeffnen(ordner, datei)) {
      Verfasser_ergaenzen();
      Verfasser_zeigen();
      personenliste_refresh();
    }
  }
  sevWizard->setNextEnabled(Datei->ListIndex() >= 0);
  setMousePointer(kDefault);
}

void Auswahl::Zielauswahl_zeigen() {
  // A click that was not taken must not leave another file selected than the target in use:
  // the backup reopens the selected file, and the closing stores it as the last target.
  const qsizetype trenner = Datenbankpfad[2].lastIndexOf(u'/');
  int eintrag = -1;
  if (trenner >= 0 && Datenbankpfad[2].left(trenner) == Verzeichnis->Text()) {
    const QString datei = Datenbankpfad[2].mid(trenner + 1);
    for (int i = 0; i < Datei->ListCount() && eintrag < 0; ++i)
      if (Datei->List(i) == datei) eintrag = i;
  }
  Datei->setListIndex(eintrag);
}

bool Auswahl::Ziel_oeffnen(const QString& ordner, const QString& datei) {
  QString o = ordner, d = datei;
  try {
    austausch.Ziel_oeffnen(o, d);
  } catch (const dao::Error& fehler) {
    // A file gone, or one the upgrade refuses, is refused with its message; the user chooses
    // again.
    if (fehler.number() != kDatei_fehlt && !Datenbankmodul_50::Upgrade_abgelehnt(fehler.number())) throw;
    Ziel_verworfen(fehler.description());
    return false;
  }
  return true;
}

void Auswahl::Ziel_verworfen(const QString& meldung) {
  // No target stays in use that the user did not choose.
  Ziel_schliessen();
  Datenbankpfad[2].clear();
  Meldung(meldung, 48);
  Datei->setListIndex(-1);
}

void Auswahl::Ziel_schliessen() { austausch.Ziel_schliessen(); }

void Auswahl::Verfasser_ergaenzen() {
  if (Ziel_Daten.recordCount() != 0) return;
  Ziel_Version.moveFirst();
  if (Ziel_Version.eof()) return;
  if (values::trimBlanks(Ziel_Version.value(u"GUID_Anwender"_s).toString()).isEmpty()) return;
  const QString regdat = os::findIgnoringCase(Add_in_50::Datenpfad + u"/reg.dat"_s);
  if (regdat.isEmpty()) return;
  QStringList teil = values::readSequentialItems(regdat, 9);
  while (teil.size() < 9) teil << QString();

  auto verbunden = [](const QString& text) { return values::trimBlanks(text).toString(); };
  Ziel_Version.edit();
  Text_setzen(Ziel_Version, u"Verfasser_Name"_s, verbunden(teil[0] + u' ' + teil[1]));
  Text_setzen(Ziel_Version, u"Verfasser_Adresse"_s,
              verbunden(teil[2] + u"  "_s + teil[3] + u' ' + teil[4] + u' ' + teil[5]));
  Text_setzen(Ziel_Version, u"Verfasser_eMail"_s, teil[6]);
  Text_setzen(Ziel_Version, u"Verfasser_Telefon"_s, teil[7]);
  Text_setzen(Ziel_Version, u"Verfasser_Fax"_s, teil[8]);
  const QString jetzt = values::formatDate(values::now(), u"dd ´mmmm yyyy hh:mm");
  Text_setzen(Ziel_Version, u"Verfasser_Anmerkung"_s, Sprachemodul::Text_holen(u"1068 Erstellt:"_s) + jetzt);
  Ziel_Version.update();
}

void Auswahl::Verfasser_zeigen() {
  controls::Grid& info = DBInfogrid[0];
  info.ClearRows();
  // Each row on its own: a field the target lacks leaves its row out, not the others.
  for (const Verfasserzeile& zeile : kVerfasserzeilen) {
    try {
      Ziel_Version.moveFirst();
      QString wert = Ziel_Version.value(QString::fromUtf16(zeile.feld)).toString();
      wert.replace(u"\r\n"_s, u"  "_s);
      info.AddItem(Sprachemodul::Text_holen(QString::fromUtf16(zeile.text)) + u'\t' + wert);
      info.setCellFlag(info.Rows(), u"Caption"_s, true);
    } catch (const os::Error&) {
    }
  }
}

void Auswahl::Verzeichnis_Change() {
  const QString ordner = Verzeichnis->Text();
  Datei->setPath(ordner);
  // A half-typed folder is not remembered.
  if (os::folderExists(ordner)) INI::Wert_schreiben(Add_in_50::Inidatei, u"Datei"_s, u"Verzeichnis0"_s, ordner);
  sevWizard->setNextEnabled(Datei->ListIndex() >= 0);
}

void Auswahl::Neue_DB_Click() {
  forms::CommonDialog& dialog = forms::form<Allgemein>().Dialog;
  dialog.setCancelError(true);
  dialog.setFlags(forms::kHideReadOnly | forms::kNoChangeDir | forms::kPathMustExist | forms::kFileMustExist |
                  forms::kCreatePrompt);
  dialog.setFilter(u"Datenbank Version 5.0 (*.KV5)|*.KV5"_s);

  QString neu;
  bool ersetzt = false;
  try {
    for (;;) {
      dialog.setFileName({});
      dialog.setInitDir(Verzeichnis->Text());
      dialog.setDialogTitle(Sprachemodul::Text_holen(228));
      dialog.ShowOpen();
      neu = dialog.FileName();
      if (neu.isEmpty()) return;
      // The list shows host databases only; a name typed without the extension gets it.
      if (!neu.endsWith(kEndung, Qt::CaseInsensitive)) neu += kEndung;
      if (ist_Quelle(neu)) {
        Meldung(Sprachemodul::Text_holen(1219), 64);
        continue;
      }
      if (Zieldatenbank.isValid() && os::sameFile(neu, Zieldatenbank.name())) {
        Meldung(mit_Datei(u"90532 Die Datei ### ist als Zieldatenbank geöffnet und kann nicht ersetzt werden."_s, neu), 48);
        continue;
      }
      if (!os::fileExists(neu)) break;
      if (Meldung(Sprachemodul::Text_holen(226), 273) == forms::kCancel) continue;
      if (Meldung(Sprachemodul::Text_holen(227), 273) == forms::kCancel) continue;
      ersetzt = true;
      break;
    }
  } catch (const os::Error& fehler) {
    if (fehler.number() == forms::kCancelled) return;
    throw;
  }

  // The copy replaces an existing file only once it is complete.
  try {
    const QString vorlage = Add_in_50::Programmpfad + u'/' + kVorlage;
    const QString gefunden = os::findIgnoringCase(vorlage);
    dao::engine().copyDatabase(gefunden.isEmpty() ? vorlage : gefunden, neu);
  } catch (const os::Error& fehler) {
    Meldung(mit_Datei(u"90531 Die neue Datenbank ### konnte nicht angelegt werden: "_s, neu) + fehler.text(), 48);
    return;
  }
  Datei->Refresh();
  const QString ordner = Ordner_von(neu);
  Verzeichnis->setText(ordner);
  Datei->setPath(ordner);
  const QString name = neu.mid(ordner.size() + 1);
  for (int i = 0; i < Datei->ListCount(); ++i) {
    if (Datei->List(i) != name) continue;
    Datei->setListIndex(i);  // opens it as the target
    break;
  }
  if (!ersetzt) Meldung(Sprachemodul::Text_holen(224), 64);
}

void Auswahl::Coolbar_Datengrid_ButtonClick(int index, const QString& key) {
  // A copy reopens the target, which must not happen under a running transfer.
  if (index == 3 && key == kKopie && !Busy()) Sicherungskopie();
}

bool Auswahl::Sicherungskopie() {
  if (!Zieldatenbank.isValid()) return false;
  // Also run inside the transfer, which holds the form busy already.
  forms::BusyGuard beschaeftigt(*this);
  const QString ziel = Zieldatenbank.name();
  QString kopie = ziel + kSicherungsendung;
  try {
    kopie = austausch.Sicherungskopie_anlegen();
  } catch (const os::Error& fehler) {
    Meldung(mit_Datei(u"90533 Die Kopie ### der Zieldatenbank konnte nicht angelegt werden: "_s, kopie) +
                fehler.text(),
            48);
    return false;
  }
  Sicherungsziel = ziel;
  // What the file click shows of a target it opens, with the key map kept.
  Daten_geaendert = true;
  Verfasser_zeigen();
  personenliste_refresh();

  const QString text = mit_Datei(u"1226 Eine Kopie der Zieldatenbank wurde angelegt: ###"_s, kopie);
  Protokoll->setText(u"\r\n\r\n"_s + text);
  Meldung(text, 71);
  Coolbar_Datengrid[3].button(kKopie).setEnabled(false);
  return true;
}
