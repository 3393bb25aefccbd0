/*
 * Translates a form's caption and its controls' texts by running, for each control, the steps
 * listed for its kind, with the numbered-text look-up doing the work. Formular_uebersetzen builds
 * one Lage from the tooltip switch, whether the form is named "Container", and the running
 * program, and gilt checks each step's condition against it before the step runs. A step reads a
 * property, looks up the number at its start with Text_holen and writes the result back. Jeder
 * runs the step's own nested steps on each item of a collection. A failing step is passed over so
 * the rest still run.
 */
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/system/raise_error.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "runtime/steuerelementarten.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace Sprachemodul {

// Read anew at each translation; only the value 1 turns the switch on.
int Tooltips_anzeigen = 0;

namespace {

// What decides the conditional steps for the form being translated.
struct Lage {
  // True when Tooltips_anzeigen is 1.
  bool schalter;
  // True when the form being translated is named "Container".
  bool host;
  Add_in_50::Programm programm;
};

// For example, OhneSchalterAusserInTranslate holds only with the switch off and a program other
// than Translate.
bool gilt(Wenn wenn, const Lage& lage) {
  switch (wenn) {
    case Wenn::Immer: return true;
    case Wenn::Schalter: return lage.schalter;
    case Wenn::OhneSchalter: return !lage.schalter;
    case Wenn::SchalterOderHost: return lage.schalter || lage.host;
    case Wenn::WederSchalterNochHost: return !lage.schalter && !lage.host;
    case Wenn::OhneSchalterAusserInTranslate:
      return !lage.schalter && lage.programm != Add_in_50::Programm::Translate;
    case Wenn::NurImWortschatz: return lage.programm == Add_in_50::Programm::Wortschatz;
  }
  // Reached only for a value outside the listed conditions, which then does not hold.
  return false;
}

// None when the number lies outside -32768 to 32767; for example, 40000 gives none.
std::optional<qint16> alsKurzzahl(qint64 zahl) {
  if (zahl < std::numeric_limits<qint16>::min() || zahl > std::numeric_limits<qint16>::max())
    return std::nullopt;
  return static_cast<qint16>(zahl);
}

// The number at the text's start as a 16-bit number; none, or one beyond that range, is 0.
qint16 Kurzzahl_am_Anfang(const QString& text) {
  QStringView ziffern = values::leadingDigits(text);
  while (ziffern.startsWith(u'0')) ziffern = ziffern.sliced(1);
  bool gelesen = false;
  // Up to 18 digits always fit a qint64, whose limit has 19 digits; a longer run gives 0 without
  // parsing. "70000 x" parses to 70000, which is beyond 16 bits, so the result is 0.
  const qint64 zahl = ziffern.size() <= 18 ? ziffern.toLongLong(&gelesen) : 0;
  return gelesen ? alsKurzzahl(zahl).value_or(0) : 0;
}

// Whether the text starts with a number above 0 (the look-up reads only that number).
bool beginntMitZahl(const QString& text) {
  // "00 x", or a text with no leading digits, gives false; "05 x" gives true.
  for (QChar ziffer : values::leadingDigits(text))
    if (ziffer != u'0') return true;
  return false;
}

QString lesen(const forms::Element& element, const char16_t* eigenschaft) {
  return element.readProperty(QString::fromUtf16(eigenschaft)).toString();
}

void schreiben(forms::Element& element, const char16_t* eigenschaft, const QVariant& wert) {
  element.writeProperty(QString::fromUtf16(eigenschaft), wert);
}

void Schritte_ausfuehren(forms::Element& element, std::span<const Schritt> schritte,
                         const Lage& lage);

void Schritt_ausfuehren(forms::Element& element, const Schritt& schritt, const Lage& lage) {
  // The property written; AusTag and AusPostenzahl read their number from schritt.quelle instead.
  const char16_t* ziel = schritt.eigenschaft;
  switch (schritt.regel) {
    case Regel::Nachschlagen:
      schreiben(element, ziel, Text_holen(lesen(element, ziel)));
      return;
    case Regel::NachschlagenOhneTrenner: {
      const QString text = lesen(element, ziel);
      // A lone "-" is left as it is.
      if (text != u"-"_s) schreiben(element, ziel, Text_holen(text));
      return;
    }
    case Regel::AusEigenerZahl: {
      const QString text = lesen(element, ziel);
      // A text no longer starting with a number keeps its text, so this rule survives a second
      // translation.
      if (beginntMitZahl(text)) schreiben(element, ziel, Text_holen(text));
      return;
    }
    case Regel::AusTag: {
      // The source's text must start with a number from 1 to 32767; "0", no digits, or a number
      // beyond 16 bits leaves the property alone.
      const qint16 nummer = Kurzzahl_am_Anfang(lesen(element, schritt.quelle));
      if (nummer > 0) schreiben(element, ziel, Text_holen(nummer));
      return;
    }
    case Regel::AusPostenzahl: {
      // The source must read as a whole number within 16 bits; anything else leaves the property
      // unchanged.
      const std::optional<qint64> zahl = values::wholeNumber(lesen(element, schritt.quelle));
      const std::optional<qint16> nummer = zahl ? alsKurzzahl(*zahl) : std::nullopt;
      if (nummer) schreiben(element, ziel, Text_holen(*nummer));
      return;
    }
    case Regel::Leeren:
      schreiben(element, ziel, QString());
      return;
    case Regel::Setzen:
      schreiben(element, ziel, schritt.wert);
      return;
    case Regel::Jeder:
      // Each item gets the step's nested steps with the same Lage.
      for (forms::Item* posten : element.collection(QString::fromUtf16(ziel)))
        Schritte_ausfuehren(*posten, schritt.posten, lage);
      return;
  }
}

// A step that fails (a property the control lacks, a value it refuses) is passed over and the
// next one runs, as the form code that this translation serves expects.
void Schritte_ausfuehren(forms::Element& element, std::span<const Schritt> schritte,
                         const Lage& lage) {
  for (const Schritt& schritt : schritte) {
    if (!gilt(schritt.wenn, lage)) continue;
    os::ignoreErrors([&] { Schritt_ausfuehren(element, schritt, lage); });
  }
}

const Steuerelementart& Art_von(const QString& typname) {
  // The match is exact and case-sensitive; an unlisted type falls back to Sonstige_Art.
  for (const Steuerelementart& art : Steuerelementarten())
    if (typname == QStringView(art.typname)) return art;
  return Sonstige_Art();
}

}  // namespace

void Formular_uebersetzen(forms::Form& formular) {
  formular.setMousePointer(forms::Form::kHourglass);
  // Computed once, so every control of the form sees the same conditions.
  const Lage lage{Tooltips_anzeigen == 1, formular.Name() == u"Container"_s,
                  Add_in_50::laufendesProgramm};
  formular.setCaption(Text_holen(formular.Caption()));
  for (forms::Control* steuerelement : formular.controls()) {
    const Steuerelementart& art = Art_von(steuerelement->typeName());
    // A control's text steps run before its tooltip steps.
    Schritte_ausfuehren(*steuerelement, art.texte, lage);
    Schritte_ausfuehren(*steuerelement, art.tooltips, lage);
  }
}

}  // namespace Sprachemodul
