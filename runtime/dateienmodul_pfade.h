#pragma once
// A path helper that the file routines share among themselves.

#include <QString>

namespace Dateienmodul {

inline QString mitTrenner(const QString& ordner) {
  return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

}  // namespace Dateienmodul
