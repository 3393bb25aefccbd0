#pragma once
// A host installation laid out by the kit, with the program-wide values that an open reads
// set as the wizard sets them (the add-in folder pointing at the host program folder), the
// language tables open, and the database module's state emptied before and after.

#include "hostkit/older_databases.h"
#include "tests/runtime/host_tree.h"

#include <QByteArray>
#include <QString>

namespace database_test {

// Closes every database and empties the module's handles and names; the seams hold the
// program's own routines again.
void reset_database();

class HostDatabaseTree : public runtime_test::HostTree {
 protected:
  HostDatabaseTree();
  ~HostDatabaseTree() override;

  struct Geoeffnet {
    QString ordner;
    QString datei;
  };
  // Back to the state before the first open, the language tables open again.
  void neu_beginnen();

  // Opens the database as a caller does and returns the folder and file the open left.
  Geoeffnet oeffnen(QString ordner, QString datei, qint16 modus = 0);

  // A copy of the kit's sample database under that name in the folder "Familien" of the
  // tree, closed; returns its path.
  QString beispielkopie(const QString& name) const;
  QString familien() const { return tree.file(QStringLiteral("Familien")); }
  // The same, made older as described (hostkit/older_databases.h).
  QString aeltere_kopie(const QString& name, const hostkit::OlderDatabase& aelter) const;

  // Answers the message that the sample database opens instead, and checks its text.
  void erwarte_Beispielmeldung(const QString& pfad, const QString& datei);
};

QByteArray bytes(const QString& path);

}  // namespace database_test
