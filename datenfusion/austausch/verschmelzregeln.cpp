#include "datenfusion/austausch/verschmelzregeln.h"

namespace Verschmelzregeln {
namespace {

using enum Behandlung;

// The marks and flags, the codes and sort keys the host derives, and the identity are neither
// merged nor reported. A person's `Lebt` is a yes/no field and stays, but a differing one is
// reported, so that no difference is lost without a trace.
constexpr Ausnahme kPerson[] = {
    {u"Marker", auslassen},    {u"Plausgeburt", auslassen}, {u"NNSoundex", auslassen},
    {u"VNSoundex", auslassen}, {u"GUID", auslassen},        {u"Lebt", nur_melden},
};
constexpr Ausnahme kEreignis[] = {
    {u"Marker", auslassen}, {u"Level", auslassen}, {u"Art", Ereignisart},
    {u"Chronik", auslassen}, {u"vSort", auslassen}, {u"bSort", auslassen},
};
constexpr Ausnahme kName[] = {{u"Soundex", auslassen}, {u"Vorkommen", Vorkommen}};
constexpr Ausnahme kOrt[] = {{u"Soundex", auslassen}};
// `Level` of a document is its own number, merged as the others are; the working mark is not.
constexpr Ausnahme kDokument[] = {{u"Marker", auslassen}, {u"Art", Ereignisart}, {u"vSort", auslassen}};
constexpr Ausnahme kBild[] = {{u"Marker", auslassen}};
// A note's memo field holds the path of an attached file, which must stay a usable path.
constexpr Ausnahme kNotiz[] = {{u"Dateipfad", Pfad}};

constexpr Regel kRegeln[] = {
    {u'D', true, u"Memo", kPerson, u"Listentext"},
    {u'E', true, u"Text", kEreignis, nullptr},
    {u'N', false, u"Text", kName, u"Namen"},
    {u'O', false, u"Text", kOrt, u"Name"},
    {u'U', true, u"Text", kDokument, u"Listentext"},
    {u'A', false, nullptr, {}, u"Listenname"},
    {u'B', true, nullptr, kBild, u"Listentext"},
    {u'R', false, nullptr, kNotiz, u"Name"},
    {u'S', false, u"Text", {}, u"Stichwort"},
};

}  // namespace

const Regel* Regel_von(char16_t buchstabe) {
  for (const Regel& regel : kRegeln)
    if (regel.buchstabe == buchstabe) return &regel;
  return nullptr;
}

Behandlung Behandlung_von(const Regel& regel, const QString& feld) {
  for (const Ausnahme& ausnahme : regel.ausnahmen)
    if (feld.compare(QString::fromUtf16(ausnahme.feld), Qt::CaseInsensitive) == 0) return ausnahme.behandlung;
  return nach_Typ;
}

}  // namespace Verschmelzregeln
