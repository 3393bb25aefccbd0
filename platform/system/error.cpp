/*
 * Gives the platform's error numbers their text in German or English, and raises them as
 * exceptions. kWordings pairs each listed number with both wordings. errorText searches the table
 * in order and calls germanUser on every call to pick the language; a number not listed gets a
 * generic application-defined wording. raiseError builds on errorText: it appends the caller's
 * detail after a colon and throws os::Error, which carries the number and the finished text.
 */
#include "platform/system/error.h"
#include "platform/system/raise_error.h"

#include "platform/system/user_language.h"

#include <array>

using namespace Qt::StringLiterals;

namespace os {
namespace {

// Two pointers to UTF-16 literals with static storage, so the whole table can be constexpr and
// needs no allocation.
struct ErrorWording {
  int number;
  const char16_t* german;
  const char16_t* english;
};

// The lookup returns the first row with a matching number, so row order matters only if a number
// were listed twice.
constexpr std::array kWordings{
    ErrorWording{kInvalidProcedureCall, u"Ungültiger Prozeduraufruf oder ungültiges Argument",
                 u"Invalid procedure call or argument"},
    ErrorWording{kOutOfMemory, u"Nicht genügend Speicher", u"Out of memory"},
    ErrorWording{kSubscriptOutOfRange, u"Index außerhalb des gültigen Bereichs",
                 u"Subscript out of range"},
    ErrorWording{kTypeMismatch, u"Typen unverträglich", u"Type mismatch"},
    ErrorWording{kInternalError, u"Interner Fehler", u"Internal error"},
    ErrorWording{kInputPastEndOfFile, u"Einlesen hinter Dateiende", u"Input past end of file"},
    ErrorWording{kObjectVariableNotSet, u"Objektvariable oder With-Blockvariable nicht festgelegt",
                 u"Object variable or With block variable not set"},
    ErrorWording{kInvalidUseOfNull, u"Unzulässige Verwendung von Null", u"Invalid use of Null"},
    ErrorWording{kFileNotFound, u"Datei nicht gefunden", u"File not found"},
    ErrorWording{kPathFileAccessError, u"Fehler beim Zugriff auf Pfad/Datei",
                 u"Path/File access error"},
    ErrorWording{kPathNotFound, u"Pfad nicht gefunden", u"Path not found"},
    ErrorWording{kControlArrayElementMissing, u"Steuerelementfeld-Element existiert nicht",
                 u"Control array element does not exist"},
    ErrorWording{kAlreadyLoaded, u"Objekt bereits geladen", u"Object already loaded"},
    ErrorWording{kInvalidPropertyValue, u"Unzulässiger Eigenschaftswert",
                 u"Invalid property value"},
    ErrorWording{kPropertyReadOnly, u"Eigenschaft ist schreibgeschützt",
                 u"Property is read-only"},
    ErrorWording{kCannotCreateObject, u"Die Komponente kann das Objekt nicht erstellen",
                 u"The component cannot create the object"},
    ErrorWording{kNoSuchProperty, u"Objekt unterstützt diese Eigenschaft oder Methode nicht",
                 u"Object doesn't support this property or method"},
    ErrorWording{kInvalidPicture, u"Ungültiges Bild", u"Invalid picture"},
    ErrorWording{kPrinterError, u"Druckerfehler", u"Printer error"},
    ErrorWording{kCancelled, u"Abbrechen wurde ausgewählt", u"Cancel was selected"},
    ErrorWording{kIndexOutOfBounds, u"Index außerhalb der Grenzen", u"Index out of bounds"},
    ErrorWording{kElementNotFound, u"Element nicht gefunden", u"Element not found"},
    ErrorWording{kKeyNotUnique, u"Schlüssel ist in der Auflistung nicht eindeutig",
                 u"Key is not unique in collection"},
};

}  // namespace

QString errorText(int number) {
  for (const ErrorWording& w : kWordings)
    if (w.number == number) return QString::fromUtf16(os::germanUser() ? w.german : w.english);
  // Any number without a row, such as 0 or a negative one, gets this text, so errorText always
  // returns a wording.
  return os::germanUser() ? u"Anwendungs- oder objektdefinierter Fehler"_s
                      : u"Application-defined or object-defined error"_s;
}

void raiseError(int number, const QString& detail) {
  QString text = errorText(number);
  // An empty detail adds nothing. For example, raiseError(53, "a.txt") for an English user throws
  // number 53 with "File not found: a.txt".
  if (!detail.isEmpty()) text += u": "_s + detail;
  // The number stays separate from the text, so a handler tests number() and does not depend on
  // the user's language.
  throw Error(number, text);
}

}  // namespace os
