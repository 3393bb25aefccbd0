#pragma once
// The text catalogue from which the host kit builds its language tables: every numbered
// text of the programs with its German and English wording. The catalogue is kept as data
// (texts/catalogue.tsv, UTF-8, tab-separated, one entry a line under a header line) and is
// compiled into the library, so the kit and the tests read it without knowing a path.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace hostkit {

struct CatalogueEntry {
  int counter = 0;
  QString deutsch;
  QString english;
  bool nichtUebersetzen = false;  // not offered for translation
  QString info;                   // a hint for translators, may be empty
};

// A malformed catalogue: names the line (counted from 1, the header being line 1).
class CatalogueError : public std::runtime_error {
 public:
  CatalogueError(int line, const QString& problem);
  int line() const { return line_; }

 private:
  int line_;
};

// Reads a whole catalogue file. Inside a field "\t", "\n", "\r" and "\\" stand for a tab,
// a line feed, a carriage return and a backslash. Throws CatalogueError for a wrong header,
// a line without exactly five fields, a number that is not a whole number from 1 up, a
// number given twice, a flag other than 0 or 1, an unknown escape or bytes that are not
// UTF-8. Lines may end in LF or CR LF.
std::vector<CatalogueEntry> parseCatalogue(const QByteArray& fileContent);

// The catalogue shipped with the kit, read once from the embedded copy.
const std::vector<CatalogueEntry>& shippedCatalogue();

}  // namespace hostkit
