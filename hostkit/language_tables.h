#pragma once
// The host's language tables as the kit writes them: "language.mdb" in the host program
// folder with every numbered text in German and English, and the user's own translation
// table "language2.mdb" of the data folder.

#include "hostkit/text_catalogue.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace hostkit {

// Writes a new language table (table `Languages`: `Counter` with the index "Counter", the
// languages "Deutsch" and "English", `Info`, `Routinen`, `Nocheck`, `Nichtuebersetzen`) with
// one row per entry, replacing a file of that name. Throws std::runtime_error when the file
// cannot be written.
void writeLanguageTable(const QString& path, const std::vector<CatalogueEntry>& entries);
// The same from the shipped catalogue.
void writeLanguageTable(const QString& path);

// A row of a user's translation table: the text number and a text per language, in the
// order of the languages (a null text is Null, a missing one too).
struct UserTranslation {
  int counter;
  QStringList texts;
};

// Writes a user's translation table: `Counter` with the index "Counter" and a text field of
// 255 characters per language, with the rows given, replacing a file of that name.
void writeUserLanguageTable(const QString& path, const QStringList& languages,
                            const std::vector<UserTranslation>& rows = {});

// The language of the kit's user, with a few translations of the language editor's own texts.
inline constexpr char16_t kUserLanguage[] = u"Bairisch";
const std::vector<UserTranslation>& userTranslations();
// The kit's translation table: the user's language and its translations.
void writeUserLanguageTable(const QString& path);

}  // namespace hostkit
