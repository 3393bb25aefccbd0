#pragma once
// The copy an upgrade works on. A structure upgrade changes a copy written beside the file;
// the copy takes the file's place by one rename, and only once every step, every reopen and
// the checks are done. Until then the file keeps its name and its contents, so a failure or a
// program killed at any moment leaves it as it was before the upgrade began, or upgraded
// whole. While the copy is in use, every open of the file reaches the copy.

#include <QString>

namespace Datenbankmodul_50::Arbeitskopie {

// Refusal of a damaged file, which is left as it is; its text names the file.
inline constexpr int kBeschaedigt = 90104;

// Only the benchmark that weighs what the copy and its checks cost sets this false: an
// upgrade then works on the file itself, and a failure half-way stays in it.
extern bool verwenden;

// The copy's name beside the file.
QString Name(const QString& pfad);

// The file that an open of `pfad` reaches: the copy while an upgrade of that file works on it.
QString Ziel(const QString& pfad);
bool in_Arbeit(const QString& pfad);

// Checks the closed file with the engine's integrity check and copies it: a damaged file is
// refused (kBeschaedigt) before anything is written, and nothing is made beside it.
void beginnen(const QString& pfad);
// The closed copy passes the integrity check and takes the file's place.
void einsetzen(const QString& pfad);
// The copy goes, the file stays as it was; a copy left by a program killed before is gone too.
void verwerfen(const QString& pfad);

}  // namespace Datenbankmodul_50::Arbeitskopie
