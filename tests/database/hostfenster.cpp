/*
 * Builds the test windows' controls in their constructors. The container gets a common dialog and
 * a button bar with one button, "loeschen". The record window gets tabs, two frames, a grid with
 * the columns Counter and Name and a status frame, plus a progress bar inside the update frame
 * only when asked. Zeilen replaces the grid's rows, each a key and a name separated by a tab.
 */
#include "tests/database/hostfenster.h"

using namespace Qt::StringLiterals;

namespace database_test {

Testcontainer::Testcontainer()
    : forms::Form(u"Container"_s),
      Coolbar(new controls::ButtonBar(*this, u"Coolbar"_s)),
      Dialog(new forms::CommonDialog(*this, u"Dialog"_s)) {
  Coolbar->addButton(u"loeschen"_s, u"Löschen"_s);
}

Testdatensatzfenster::Testdatensatzfenster(const QString& name, bool mit_Updateleiste)
    : forms::Form(name),
      Tabulator(new Testreiter(*this, u"Tabulator"_s)),
      Satzpanel(new forms::Frame(*this, u"Satzpanel"_s)),
      Datengrid(new controls::Grid(*this, u"Datengrid"_s, 0)),
      Updaterahmen(new forms::Frame(*this, u"Updaterahmen"_s)),
      Status(nullptr) {
  // Without the progress bar, Updateleiste keeps its default of nullptr.
  if (mit_Updateleiste) Updateleiste = new forms::ProgressBar(*Updaterahmen, u"Updateleiste"_s);
  Status = new forms::Frame(*this, u"Status"_s);
  Datengrid->AddColumn(u"Counter"_s);
  Datengrid->AddColumn(u"Name"_s);
}

void Testdatensatzfenster::Zeilen(const QList<std::pair<qint64, QString>>& zeilen) {
  Datengrid->ClearRows();
  for (const auto& [schluessel, name] : zeilen) Datengrid->AddItem(QString::number(schluessel) + u'\t' + name);
}

}  // namespace database_test
