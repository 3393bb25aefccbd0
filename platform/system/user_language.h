#pragma once
// The language the user reads: the wording of the platform's own texts (German or English),
// Qt's texts in its dialogs, and the month and day names that a program shows. The regional
// settings, by which numbers and dates are read and written, stay the system's locale.

#include <QLocale>

namespace os {

// Until a program sets it, the user's language is the system locale's. Setting it loads Qt's
// own translation for it; a language Qt has none for keeps Qt's English.
void setUserLanguage(QLocale::Language language);
QLocale::Language userLanguage();

// Whether the platform words its own texts in German; every other language gets English.
bool germanUser();

// The locale of the user's language, for month and day names in texts shown to the user.
QLocale userLocale();

}  // namespace os
