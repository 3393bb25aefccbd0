#pragma once
// An open host database with a small pedigree and links of every kind, and the print set-up
// of a host main window, for the link lists and person texts of host reports.
//
// Persons: 1 Hans Meier (numbered 1, note 50), 2 his father and 3 his mother (2, 3), 4 the
// father's father (4); 11 -> 12 -> 2, 13 -> 14 -> 4 and 15 -> 16 -> 1 by their fathers; 20
// and 21 each the other's father; 30 without parents; 40 without a number or parents.
// Records of each kind with note 50 (its parent note 51), keywords 55 and 57 (parent 56), the
// address 96 with its owners, and general links from and to person 1 and picture 100. The
// relationship degrees: base number 5, each cell naming itself "degree:line:field".

#include "hostkit/host_databases.h"
#include "tests/database/host_database.h"
#include "tests/presentation/druck_fixture.h"

#include <vector>

namespace presentation_test {

class Verknuepfungsfixture : public database_test::HostDatabase, public Druckumgebung {
 protected:
  Verknuepfungsfixture();
  ~Verknuepfungsfixture() override;

  void schreiben(const QString& tabelle, const std::vector<hostkit::FieldValues>& zeilen);
  // Each row of the print table: "<icon key>|<text>" for a row with a picture, else its text.
  QStringList Eintraege();
};

}  // namespace presentation_test
