/*
 * Builds the built-in template in code. It registers three fonts and one extra colour. It then
 * creates five centred paragraphs and appends each row of kLaeufe as a run to its paragraph, in
 * the format that row gives.
 */
#include "wortschatz/vorlage.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace Vorlage {
namespace {

constexpr int kDeutsch = 1031;  // language number of German

enum Schrift { Times, Courier, Arial };
enum Farbe { Standard, Blau };

struct Schriftart {
  const char* familie;
  int abstand;  // pitch: 1 fixed, 2 variable
  const char16_t* name;
};
// In the order of Schrift.
constexpr Schriftart kSchriften[] = {
    {"roman", 2, u"Times New Roman"},
    {"modern", 1, u"Courier New"},
    {"swiss", 2, u"Arial"},
};

struct Lauf {
  int absatz;  // from 1
  const char16_t* text;
  Schrift schrift;
  int punkte;
  bool fett;
  bool kursiv;
  Farbe farbe;
};

// The line under the term: 43 macrons.
constexpr char16_t kLinie[] = u"¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯";
// 43 characters plus the terminating null.
static_assert(std::size(kLinie) == 43 + 1);

// Runs are appended in this order to the paragraph they name; paragraph 3 holds everything from
// the explanation onwards.
constexpr Lauf kLaeufe[] = {
    {1, u"<<Begriff>>", Times, 16, true, false, Blau},
    {2, kLinie, Courier, 8, false, false, Standard},
    {3, u"<<Erlaeuterung>>", Arial, 12, true, false, Standard},
    {3, u"<<siehetitel>>", Times, 10, false, false, Standard},
    {3, u"<<siehe>>", Times, 12, true, false, Blau},
    {3, u"<<weiterelinie>>", Courier, 8, false, false, Standard},
    {3, u"<<weiteretitel>>", Times, 10, true, false, Standard},
    {3, u"<<weitere>>", Times, 10, false, true, Standard},
    {3, u"<<quellenlinie>>", Courier, 8, false, false, Standard},
    {3, u"<<quellentitel>>", Times, 10, true, false, Standard},
    {3, u"<<quellen>>", Times, 10, false, false, Standard},
    {3, u"<<vorkommenlinie>>", Courier, 8, false, false, Standard},
    {3, u"<<vorkommentitel>>", Times, 10, true, true, Standard},
    {3, u"<<vorkommen>>", Times, 10, false, true, Standard},
};
constexpr int kAbsaetze = 5;  // the last two empty

}  // namespace

richtext::Document eingebaut() {
  richtext::Document vorlage;
  vorlage.headerWords = {richtext::ControlWord{"deflang", kDeutsch}};
  // Indexed by Schrift and holding the number that addFont returned for each font.
  int schriftnummer[std::size(kSchriften)];
  for (size_t i = 0; i < std::size(kSchriften); ++i) {
    const Schriftart& s = kSchriften[i];
    schriftnummer[i] = vorlage.addFont(s.familie, 0, QString::fromUtf16(s.name));
    // The pitch word goes to the font just added, taken as the last one in the list.
    vorlage.fonts.last().words = {richtext::ControlWord{"fprq", s.abstand}};
  }
  // Indexed by Farbe: Standard uses colour 0, and Blau uses the number that addColor returned for
  // blue.
  const int farbnummer[] = {0, vorlage.addColor(0, 0, 255)};
  vorlage.defaultFont = schriftnummer[Times];

  richtext::ParagraphFormat zentriert;
  zentriert.alignment = richtext::Alignment::Centre;
  vorlage.paragraphs = QList<richtext::Paragraph>(kAbsaetze);
  for (richtext::Paragraph& absatz : vorlage.paragraphs) absatz.format = zentriert;
  for (const Lauf& lauf : kLaeufe) {
    richtext::CharFormat format;
    format.font = schriftnummer[lauf.schrift];
    // The format counts half points, so a 16-point run becomes 32.
    format.halfPoints = 2 * lauf.punkte;
    format.bold = lauf.fett;
    format.italic = lauf.kursiv;
    format.color = farbnummer[lauf.farbe];
    richtext::Paragraph& absatz = vorlage.paragraphs[lauf.absatz - 1];
    absatz.inlines.append(richtext::Run{format, QString::fromUtf16(lauf.text)});
    // Each run overwrites the paragraph's mark format, so the last run's format remains; for
    // paragraph 3 that is the format of "<<vorkommen>>", Times 10 italic.
    absatz.markFormat = format;
  }
  // The empty paragraphs take the text's last format.
  for (int i = 3; i < kAbsaetze; ++i) vorlage.paragraphs[i].markFormat = vorlage.paragraphs[2].markFormat;
  return vorlage;
}

}  // namespace Vorlage
