#pragma once
// The exchange without its window: the host kit's sample opened as the source into the
// database layer's state, as the wizard opens it, and an exchange object beside it that the
// test opens targets into (the kit's second family database unless it names another).

#include "datenfusion/austausch/austausch.h"
#include "tests/database/host_database_tree.h"

#include <QString>

namespace austausch_test {

class Austauschfixture : public database_test::HostDatabaseTree {
 protected:
  Austauschfixture();
  ~Austauschfixture() override;

  // A file of the data folder.
  QString daten(const QString& name) const { return kit.daten + u'/' + name; }
  QString quelle() const { return daten(QStringLiteral("Beispiel.KV5")); }
  QString ziel() const;  // the kit's second family database

  // Opens the file of the data folder as the target.
  void Ziel_oeffnen(const QString& name);

  Austausch austausch;
};

}  // namespace austausch_test
