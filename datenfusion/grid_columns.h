#pragma once
// The wizard's record lists as data: for each grid the table and fields of its base query,
// its sort column, where its saved layout lies, and the settings of its columns. The
// columns follow the fields of the base query; the settings name them by key.

#include <QString>
#include <span>

namespace Listen {

inline constexpr double kNicht = -1;  // a width or minimum width the list does not set
inline constexpr int kKeine = -1;     // an alignment or style the list does not set

struct Spalte {
  const char16_t* key;
  // A numbered text ("1070 Ort", or only its number), a fixed text, the empty text, or
  // nullptr when the caption is not set.
  const char16_t* caption = nullptr;
  double breite = kNicht;  // twips
  double mindestbreite = kNicht;
  bool verborgen = false;
  int ausrichtung = kKeine;  // controls::GridAlignment
  int stil = kKeine;         // 512 a picture column
  const char16_t* format = nullptr;
};

struct Liste {
  const char16_t* tabelle;
  const char16_t* felder;      // of the base query, in the order of the columns
  const char16_t* sortierung;  // the sort column
  const char16_t* layoutgruppe;
  const char16_t* layoutkey;
  // Of the page-3 lists: the column that the similar grid widens by the width of `Druck`.
  const char16_t* schluesselspalte;
  std::span<const Spalte> spalten;
};

// Grids 0 (the source persons), 1 (the similar target persons) and 3 to 10 (the page-3
// lists); error 9 for any other number.
const Liste& Liste_von(int grid);

// The base query: the list's fields of its table, without condition or order.
QString Grundabfrage(const Liste& liste);

// The caption a setting names, in the user's language.
QString Spaltentitel(const char16_t* caption);

}  // namespace Listen
