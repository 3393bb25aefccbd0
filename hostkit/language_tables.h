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

// Writes a user's translation table without rows: `Counter` with the index "Counter" and a
// text field of 255 characters per language, replacing a file of that name.
void writeUserLanguageTable(const QString& path, const QStringList& languages);

}  // namespace hostkit
