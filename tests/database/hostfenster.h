#pragma once
// Windows of the host program, built for the tests: the main window "Container" with its
// button bar, file dialog and recent-files menu, and a record window with the controls and
// operations the record routines reach. Each notes what was asked of it.

#include "platform/controls/button_bar.h"
#include "platform/controls/grid/grid.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/progress_bar.h"
#include "runtime/fenster.h"

#include <QStringList>

namespace database_test {

class Testcontainer : public forms::Form, public Fenster::Hauptfenster {
 public:
  Testcontainer();
  void MENUE_letzte_files_laden() override { ++Menue_geladen; }

  controls::ButtonBar* Coolbar;
  forms::CommonDialog* Dialog;
  int Menue_geladen = 0;
};

// The tabs of a record window, or the pages of the quick data sheet's wizard.
class Testreiter : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int ActiveTab READ ActiveTab WRITE setActiveTab)
  Q_PROPERTY(int page READ page WRITE setPage)

 public:
  using forms::Control::Control;
  QString typeName() const override { return QStringLiteral("Testreiter"); }
  int ActiveTab() const { return activeTab_; }
  void setActiveTab(int tab) { activeTab_ = tab; }
  int page() const { return page_; }
  void setPage(int page) { page_ = page; }

 private:
  int activeTab_ = 1;
  int page_ = 1;
};

class Testdatensatzfenster : public forms::Form, public Fenster::Datensatzfenster {
 public:
  // The rows of the grid: keys and names. Without the progress bar when told so.
  explicit Testdatensatzfenster(const QString& name, bool mit_Updateleiste = true);

  void filter_loeschen(int art) override { Aufrufe << QStringLiteral("filter_loeschen ") + QString::number(art); }
  void Filter_Reset() override { Aufrufe << QStringLiteral("Filter_Reset"); }
  void Datensatz_laden(qint64 schluessel) override { Aufrufe << QStringLiteral("Datensatz_laden ") + QString::number(schluessel); }
  void Datensatz_speichern() override { Aufrufe << QStringLiteral("Datensatz_speichern"); }

  // The grid's rows, each a key and a name.
  void Zeilen(const QList<std::pair<qint64, QString>>& zeilen);

  Testreiter* Tabulator;
  forms::Frame* Satzpanel;
  controls::Grid* Datengrid;
  forms::Frame* Updaterahmen;
  forms::ProgressBar* Updateleiste = nullptr;
  forms::Frame* Status;
  QStringList Aufrufe;
};

}  // namespace database_test
