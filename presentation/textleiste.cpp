// The rich-text bar's routines, by button key.
#include "presentation/textleiste.h"

#include "platform/forms/common_dialog.h"
#include "platform/forms/named_control.h"
#include "platform/system/raise_error.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/druckermodul.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Add_in_50 {
namespace {

using controls::RichTextBox;

// The kind of a bar button decides in Textleiste_Befehl what pressing it does.
enum class Art { Schalter, Ausrichtung, Aufzaehlung, Schrift, Oeffnen, Speichern };

// A button's key and kind. Switches carry the box's getter and setter as member pointers;
// alignment buttons carry the value written to SelAlignment.
struct Taste {
  const char16_t* schluessel;
  Art art;
  dao::Value (RichTextBox::*lesen)() const = nullptr;  // a switch's attribute
  void (RichTextBox::*setzen)(bool) = nullptr;
  int ausrichtung = 0;
};

// Textleiste_aktualisieren walks this table for the switches and alignments; Taste_zu compares
// keys exactly, including case.
constexpr Taste kTasten[] = {
    {u"Bold", Art::Schalter, &RichTextBox::SelBold, &RichTextBox::setSelBold},
    {u"Italic", Art::Schalter, &RichTextBox::SelItalic, &RichTextBox::setSelItalic},
    {u"Underline", Art::Schalter, &RichTextBox::SelUnderline, &RichTextBox::setSelUnderline},
    {u"Durchstrichen", Art::Schalter, &RichTextBox::SelStrikeThru, &RichTextBox::setSelStrikeThru},
    {u"Linksbuendig", Art::Ausrichtung, nullptr, nullptr, 0},
    {u"Rechtsbuendig", Art::Ausrichtung, nullptr, nullptr, 1},
    {u"Zentriert", Art::Ausrichtung, nullptr, nullptr, 2},
    {u"Bullet", Art::Aufzaehlung},
    {u"Font", Art::Schrift},
    {u"oeffnen", Art::Oeffnen},
    {u"speichern", Art::Speichern},
};

// The bullet indent set when bullets are turned on; turning them off sets the indent to 0.
constexpr int kAufzaehlungseinzug = 300;
// The language text shown when no printer is found.
constexpr int kKeinDrucker = 1012;
constexpr int kStilKritisch = 16;
// Screen and printer fonts, effects, what-you-see-is-what-you-get, scalable fonts only.
constexpr int kSchriftdialogFlags = 3 + 256 + 32768 + 131072;
// Hide read-only, keep the current folder, path and file must exist.
constexpr int kDateidialogFlags = 4 + 8 + 2048 + 4096;

// Whether to open or save, the filter in description|pattern pairs, and the title's language text
// number.
struct Dateidialog {
  bool oeffnen;
  const char16_t* filter;
  int titel;
};

constexpr Dateidialog kLaden{true, u"Alle Texte|*.txt;*.RTF|RTF (*.rtf)|*.rtf|TXT (*.txt)|*.txt", 828};
constexpr Dateidialog kSpeichern{false, u"Alle Texte|*.RTF;*.TXT|RTF (*.rtf)|*.rtf|TXT (*.txt)|*.txt", 831};

// A linear search by exact key. A null result makes Textleiste_Befehl run no command, though the
// box still gets the focus.
const Taste* Taste_zu(const QString& schluessel) {
  for (const Taste& taste : kTasten)
    if (schluessel == QStringView(taste.schluessel)) return &taste;
  return nullptr;
}

// The form whose controls "Dialog" and "RTFtext" are shared by the bar's routines.
forms::Form& Allgemein() { return forms::namedForm(u"Allgemein"_s); }

// A button of the bar that is missing, or an attribute that the selection mixes (Null), is
// passed over: the button keeps its state.
void Knopf_setzen(controls::ButtonBar& leiste, const char16_t* schluessel, const dao::Value& wert) {
  if (wert.isNull()) return;
  // Any error while setting the button, such as a missing key, is ignored; a non-null value is
  // applied as a Boolean.
  os::ignoreErrors([&] { leiste.button(QString::fromUtf16(schluessel)).setValue(wert.toBool()); });
}

// A Null value raises invalid-use-of-null. In Schrift_waehlen this stops before the dialog shows,
// so a mixed selection opens no font dialog.
dao::Value Wert(const dao::Value& wert) {
  if (wert.isNull()) forms::raiseError(forms::kInvalidUseOfNull);
  return wert;
}

// The low byte is red, the next green and the third blue. Farbwert packs them back, so
// QColor(0,128,255) gives 0 + 32768 + 16711680 = 16744448.
QColor Farbe(int wert) { return QColor(wert & 0xff, (wert >> 8) & 0xff, (wert >> 16) & 0xff); }
int Farbwert(const QColor& farbe) { return farbe.red() + 256 * farbe.green() + 65536 * farbe.blue(); }

// Every value is read before the dialog shows and copied back only after it: a cancel or a
// mixed attribute changes nothing.
void Schrift_waehlen(RichTextBox& box) {
  // Without a printer the message is shown and no dialog opens.
  if (!Druckermodul::Drucker_vorhanden()) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(kKeinDrucker), kStilKritisch, Programmname);
    return;
  }
  try {
    auto& dialog = forms::namedControl<forms::CommonDialog>(Allgemein(), u"Dialog"_s);
    // With cancel raised as an error, ShowFont throws on cancel, and the copy-back lines below are
    // never reached.
    dialog.setCancelError(true);
    dialog.setFontName(Wert(box.SelFontName()).toString());
    dialog.setFontSize(Wert(box.SelFontSize()).toDouble());
    dialog.setFontBold(Wert(box.SelBold()).toBool());
    dialog.setFontItalic(Wert(box.SelItalic()).toBool());
    dialog.setFontStrikethru(Wert(box.SelStrikeThru()).toBool());
    dialog.setFontUnderline(Wert(box.SelUnderline()).toBool());
    dialog.setColor(Farbe(Wert(box.SelColor()).toInt()));
    dialog.setFlags(kSchriftdialogFlags);
    dialog.ShowFont();
    box.setSelFontName(dialog.FontName());
    box.setSelFontSize(dialog.FontSize());
    box.setSelBold(dialog.FontBold());
    box.setSelItalic(dialog.FontItalic());
    box.setSelStrikeThru(dialog.FontStrikethru());
    box.setSelUnderline(dialog.FontUnderline());
    box.setSelColor(Farbwert(dialog.Color()));
  } catch (const os::Error&) {
    // The font command passes over every error of its own.
  }
}

// Only the dialog's cancel is passed over; an error of loading or saving the file reaches
// the caller.
void Datei_waehlen(RichTextBox& box, const Dateidialog& art) {
  // The starting name is the box's Tag, trimmed, which holds the file last opened or saved.
  auto& dialog = forms::namedControl<forms::CommonDialog>(Allgemein(), u"Dialog"_s);
  dialog.setCancelError(true);
  dialog.setFlags(kDateidialogFlags);
  dialog.setFilter(QString::fromUtf16(art.filter));
  dialog.setFilterIndex(0);
  dialog.setDialogTitle(Sprachemodul::Text_holen(art.titel));
  dialog.setFileName(values::trimBlanks(box.Tag()).toString());
  try {
    if (art.oeffnen) dialog.ShowOpen();
    else dialog.ShowSave();
  } catch (const os::Error& fehler) {
    // Any error other than cancel is rethrown.
    if (fehler.number() != forms::kCancelled) throw;
    return;
  }
  // After opening, the trimmed name becomes the Tag and is loaded. After saving, the name is
  // stored untrimmed.
  if (art.oeffnen) {
    box.setTag(values::trimBlanks(dialog.FileName()).toString());
    box.LoadFile(box.Tag());
  } else {
    box.setTag(dialog.FileName());
    box.SaveFile(box.Tag());
  }
}

}  // namespace

// Switches are read through their member pointers, and Null values are passed over. Only the
// button matching the current alignment is pressed; a Null alignment presses none.
void Textleiste_aktualisieren(const controls::RichTextBox& box, controls::ButtonBar& leiste) {
  for (const Taste& taste : kTasten)
    if (taste.art == Art::Schalter) Knopf_setzen(leiste, taste.schluessel, (box.*taste.lesen)());
  const dao::Value ausrichtung = box.SelAlignment();
  for (const Taste& taste : kTasten)
    if (taste.art == Art::Ausrichtung && !ausrichtung.isNull() && ausrichtung.toInt() == taste.ausrichtung)
      Knopf_setzen(leiste, taste.schluessel, dao::Value::fromBool(true));
  Knopf_setzen(leiste, u"Bullet", box.SelBullet());
}

// A nonzero zustand means on, so -1 turns a switch on and 0 turns it off.
void Textleiste_Befehl(controls::RichTextBox& box, const QVariant& /*unbenutzt*/, const QString& schluessel,
                       int zustand) {
  if (const Taste* taste = Taste_zu(schluessel)) {
    switch (taste->art) {
      case Art::Schalter: (box.*taste->setzen)(zustand != 0); break;
      case Art::Ausrichtung: box.setSelAlignment(taste->ausrichtung); break;
      case Art::Aufzaehlung:
        // Turning bullets on sets the indent to kAufzaehlungseinzug; turning them off sets it to
        // 0.
        box.setBulletIndent(zustand != 0 ? kAufzaehlungseinzug : 0);
        box.setSelBullet(zustand != 0);
        break;
      case Art::Schrift: Schrift_waehlen(box); break;
      case Art::Oeffnen: Datei_waehlen(box, kLaden); break;
      case Art::Speichern: Datei_waehlen(box, kSpeichern); break;
    }
  }
  // The focus returns to the box after every command, including unknown keys and dialogs.
  box.SetFocus();
}

// The selection is set from 0 over the text's length, then the font is applied. The whole text
// stays selected afterwards.
void RTF_Schrift_Arial() {
  auto& rtf = forms::namedControl<controls::RichTextBox>(Allgemein(), u"RTFtext"_s);
  rtf.setSelStart(0);
  rtf.setSelLength(int(rtf.Text().size()));
  rtf.setSelFontName(u"Arial"_s);
}

}  // namespace Add_in_50
