/*
 * Starts the lexicon through Add_in_50::Main on the host kit and records each program end in
 * `beendet` instead of ending. On teardown it deletes the form, runs deferred deletes, resets the
 * database and runtime state, and restores the program folder and the previous end handler.
 */
#include "tests/wortschatz/lexikon_fixture.h"

#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database_tree.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lexikon_test {

Lexikon::Lexikon() {
  vorher_ = forms::setEndHandler([this](int status) { beendet.push_back(status); });
}

Lexikon::~Lexikon() {
  beenden();
  forms::setEndHandler(vorher_);
}

void Lexikon::beenden() {
  delete forms::loadedForm<Auswahl>();
  // Destroys the objects queued with deleteLater before the database and runtime are reset.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  database_test::reset_database();
  runtime_test::reset_runtime();
  os::setProgramFolder(kit.exchange);
}

Auswahl* Lexikon::starten() {
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Wortschatz);
  return forms::loadedForm<Auswahl>();
}

QStringList Begriffe(Auswahl& form) {
  QStringList begriffe;
  controls::Grid& grid = form.Datengrid[0];
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile) begriffe << grid.Text(zeile, u"Namen"_s);
  return begriffe;
}

}  // namespace lexikon_test
