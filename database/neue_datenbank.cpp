// What the host's main window does with its database files: a new database from the empty
// template, the caption naming the open database, and the list of recent files.
#include "database/datenbankmodul_50.h"

#include "platform/dao/engine.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/program.h"
#include "platform/system/error.h"
#include "platform/system/folders.h"
#include "platform/values/sequential_items.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {

qint64 Proband = 0;

namespace {

const QString kVorlage = u"KV.MDB"_s;
const QString kZeilenende = u"\r\n"_s;
const QString kLetzte = u"KV-Files"_s;
constexpr int kDialogflags = forms::kHideReadOnly | forms::kNoChangeDir | forms::kPathMustExist |
                             forms::kFileMustExist | forms::kCreatePrompt;
static_assert(kDialogflags == 14348);

QString Programmini() { return Add_in_50::Datenpfad + u"/programm.ini"_s; }

int Meldung(const QString& text, int stil) { return Msgboxmodul::Meldung(text, stil, Add_in_50::Programmname); }

QString mit_Datei(const QString& text, const QString& datei) {
  QString meldung = Sprachemodul::Text_holen(text);
  return meldung.replace(u"###"_s, datei);
}

// The existing file the path names, found without regard to case; empty when there is none.
QString vorhandene_Datei(const QString& pfad) {
  const QString gefunden = os::findIgnoringCase(pfad);
  return os::fileExists(gefunden) ? gefunden : QString();
}

QString Name_von(const QString& pfad) { return pfad.isEmpty() ? QString() : QFileInfo(pfad).fileName(); }

bool ist_geoeffnet(const QString& datei) {
  return aktuelleDatenbank.isValid() && os::sameFile(datei, aktuelleDatenbank.name());
}

struct Wahl {
  QString pfad;  // an existing file as it is spelt on disk
  bool ersetzt;
};

// The file the user chooses in the dialog; none when the dialog comes back without a name.
// A cancelled dialog raises its error.
std::optional<Wahl> Datei_waehlen(forms::CommonDialog& dialog) {
  for (;;) {
    dialog.setFileName({});
    dialog.setDialogTitle(Sprachemodul::Text_holen(228));
    dialog.setInitDir(Add_in_50::Datenpfad);
    dialog.ShowOpen();
    const QString gewaehlt = dialog.FileName();
    if (gewaehlt.isEmpty()) return std::nullopt;
    // A name that differs only in letter case means the file there, never a second one.
    const QString vorhanden = vorhandene_Datei(gewaehlt);
    if (vorhanden.isEmpty()) return Wahl{gewaehlt, false};
    if (ist_geoeffnet(vorhanden)) {
      Meldung(mit_Datei(u"90200 Die Datei ### ist die geöffnete Datenbank und kann nicht ersetzt werden."_s, vorhanden), 48);
      continue;
    }
    if (Meldung(Sprachemodul::Text_holen(226), 273) != forms::kOK) continue;
    if (Meldung(Sprachemodul::Text_holen(227), 273) != forms::kOK) continue;
    return Wahl{vorhanden, true};
  }
}

// The copy replaces an existing file only once it is complete; a failure is reported.
bool Vorlage_kopieren(const QString& ziel) {
  const QString vorlage = Add_in_50::Addinpfad + u'/' + kVorlage;
  const QString gefunden = os::findIgnoringCase(vorlage);
  try {
    dao::engine().copyDatabase(gefunden.isEmpty() ? vorlage : gefunden, ziel);
  } catch (const os::Error& fehler) {
    Meldung(mit_Datei(u"90201 Die neue Datenbank ### konnte nicht angelegt werden: "_s, ziel) + fehler.text(), 48);
    return false;
  }
  return true;
}

// The author of the new database from the host's user data; empty without them.
void Verfasser_eintragen() {
  QStringList teil;
  const QString regdat = vorhandene_Datei(Add_in_50::Datenpfad + u"/reg.dat"_s);
  if (!regdat.isEmpty()) teil = values::readSequentialItems(regdat, 9);
  while (teil.size() < 9) teil << QString();
  const auto getrimmt = [](const QString& text) { return values::trimBlanks(text).toString(); };
  rsVersion.moveFirst();
  rsVersion.edit();
  rsVersion.setValue(u"verfasser_Name"_s, getrimmt(teil[0] + u' ' + teil[1]));
  rsVersion.setValue(u"verfasser_Adresse"_s,
                     teil[2] + kZeilenende + getrimmt(teil[3] + u' ' + teil[4]) + kZeilenende + getrimmt(teil[5]));
  rsVersion.setValue(u"verfasser_telefon"_s, getrimmt(teil[6]));
  rsVersion.setValue(u"verfasser_fax"_s, getrimmt(teil[7]));
  rsVersion.setValue(u"verfasser_email"_s, getrimmt(teil[8]));
  rsVersion.update();
}

}  // namespace

void neue_Datenbank_anlegen() {
  Fenster::alle_Fenster_schliessen({});
  forms::Form& container = Fenster::Container();
  auto& dialog = Fenster::Steuerelement<forms::CommonDialog>(container, u"Dialog"_s);
  dialog.setCancelError(true);
  dialog.setFlags(kDialogflags);
  dialog.setFilter(u"Datenbank (*.KV5)|*.KV5"_s);
  try {
    const std::optional<Wahl> wahl = Datei_waehlen(dialog);
    if (!wahl || !Vorlage_kopieren(wahl->pfad)) return;
    const qsizetype trenner = wahl->pfad.lastIndexOf(u'/');
    QString ordner = wahl->pfad.left(trenner);
    QString datei = wahl->pfad.mid(trenner + 1);
    Datenbank_oeffnen(ordner, datei, 0);
    zuletzt_geoeffnete_merken();
    Fenster::als<Fenster::Hauptfenster>(container, u"MENUE_letzte_files_laden"_s).MENUE_letzte_files_laden();
    Titel_setzen();
    Add_in_50::Hook_Datenbank_geoeffnet();
    Verfasser_eintragen();
    Proband = 0;
    if (!wahl->ersetzt) Meldung(Sprachemodul::Text_holen(224), 64);
  } catch (const os::Error&) {
    // Cancelled, or failed on the way: the routine ends without a word.
  }
}

void Titel_setzen() {
  forms::ignoreErrors([] {
    Fenster::Container().setCaption(Add_in_50::Programmname + u"__"_s + Sprachemodul::Text_holen(1002) +
                                    values::upperLetterByLetter(Datenbankdatei) + u"__"_s);
  });
  forms::ignoreErrors([] { Add_in_50::Hook_Ansicht_aktualisieren(); });
  forms::ignoreErrors([] { Add_in_50::Hook_Datenbank_geoeffnet(); });
  forms::ignoreErrors([] {
    const QString ergebnis = vorhandene_Datei(Add_in_50::Datenpfad + u"/ergebnis.dat"_s);
    if (!ergebnis.isEmpty()) QFile::remove(ergebnis);
  });
}

void zuletzt_geoeffnete_merken() {
  const QString ini = Programmini();
  const QString pfad = Datenbankordner + u'/' + Datenbankdatei;
  const QString erster = INI::Wert_lesen(ini, kLetzte, u"0"_s, Add_in_50::Datenpfad + u"xxx.xxx"_s);
  // Compared by the names as they stand on disk: the same name in another folder shifts nothing.
  if (Name_von(vorhandene_Datei(erster)) != Name_von(vorhandene_Datei(pfad))) {
    QString mitgenommen = erster;
    for (int i = 1; i <= 3; ++i) {
      const QString schluessel = QString::number(i);
      const QString alt = INI::Wert_lesen(ini, kLetzte, schluessel, u" "_s);
      INI::Wert_schreiben(ini, kLetzte, schluessel, mitgenommen);
      if (values::upperLetterByLetter(alt) == values::upperLetterByLetter(pfad) || values::trimBlanks(alt).isEmpty())
        break;
      mitgenommen = alt;
    }
  }
  INI::Wert_schreiben(ini, kLetzte, u"0"_s, pfad);
  INI::Wert_schreiben(ini, u"Verzeichnisse"_s, u"KV"_s, Datenbankordner);
}

}  // namespace Datenbankmodul_50
