#pragma once
// A large host database to scan and carry over under load: persons over several generations
// with parents and partners, about three events each (a marriage linked to both partners),
// a name word for every word of their name parts, places below regions below countries,
// documents reached through general links, addresses, pictures, notes and keywords, rows in
// every link table and a few host-marked records. Every record belongs to some person by
// the wizard's linked-data rules, and every person is chosen. The same number of persons
// always gives the same file.

#include <QString>

namespace hostkit {

struct LargeSource {
  int persons = 10000;
  // Every row of the eight linked-data tables chosen and listed too, as a finished scan
  // of all persons leaves them.
  bool linkedDataChosen = false;
  // Other people: other given names, surnames and dates, and a memo on every person, so that
  // a database of them can take the persons of the first kind beside its own.
  bool otherPeople = false;
};

// Writes the database in one transaction, replacing a file of that name.
void writeLargeSource(const QString& path, const LargeSource& source);
// A target that is already full: 10,000 other people with their records, none chosen.
void writeFullTarget(const QString& path);

}  // namespace hostkit
