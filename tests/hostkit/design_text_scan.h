#pragma once
// Finds the numbered texts that C++ sources use, so that a text without a catalogue entry
// fails the tests instead of showing "???" to a user. Two forms are recognised, both only in
// code (never in comments):
//  - a design-time text: a string literal of optional blanks, a number from 1 up, one blank
//    and then something other than a blank or a digit, e.g. "516 &Weiter>" or
//    u" 1182 Sprache bearbeiten"_s;
//  - a bare number handed straight to Text_holen: Text_holen(u"1221"_s), Text_holen("1221"),
//    Text_holen(QStringLiteral("1221")), Text_holen(1221) or Text_holen(QString::number(1221)).
// A number computed at run time cannot be seen here; such code has to spell its texts in
// one of these forms somewhere (a table of design-time texts, for instance).

#include <QString>

#include <optional>
#include <vector>

namespace design_texts {

struct TextUse {
  int number = 0;
  int line = 0;  // from 1
};

// The number of a design-time text, or nothing when the text is not in that form.
std::optional<int> designTextNumber(const QString& text);

std::vector<TextUse> textUsesIn(const QString& cppSource);

}  // namespace design_texts
