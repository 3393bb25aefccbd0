// The transfer of the host kit's large source, every record chosen, into an empty target made
// from the template and into the kit's full target of 10,000 other persons, each timed from
// the press of "517 &Starten" on page 4 to the end of the run (offscreen, every message box
// answered at once, no backup). Compared with a bulk copy of the same rows by prepared
// SQLite statements in one transaction on connections of their own opened the engine layer's
// way: each chosen row read once and inserted once with its new key and its links already
// rewritten through maps in memory, and each link row that the transfer writes inserted once.
// Last, the same into the full target with 1,000 persons merged into differing partners,
// their memos rich text.
// Prints "ratio transfer", "ratio transfer_full_target", "time transfer_10000" and
// "time transfer_merge_1000".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "database/datenbankmodul_50.h"
#include "datenfusion/auswahl.h"
#include "hostkit/installation.h"
#include "hostkit/large_source.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/forms/dialogs.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Persons in the large source; the checks after a run expect the target's Daten table to have
// grown by this many, less any merged.
constexpr int kPersonen = 10000;
// Persons merged in transfer_merge: it is subtracted from the expected growth of Daten and is the
// least number of new Stichwort rows.
constexpr int kVerschmolzen = 1000;

// The tables in the transfer's order with their kind letters, and the link fields it rewrites.
const std::pair<const char*, char> kTabellen[] = {{"Daten", 'D'},    {"Ereignis", 'E'}, {"Namen", 'N'},
                                                  {"Ort", 'O'},      {"Dokument", 'U'}, {"Adressen", 'A'},
                                                  {"Bilder", 'B'},   {"Notiz", 'R'},    {"Stichwort", 'S'}};
// Each entry says that a column of the table with that kind letter holds a key of the record kind
// in art. For example, {'D', "Vater", 'D'} makes kopieren rewrite Daten.Vater through the map of
// new Daten keys.
const struct {
  char tabelle;
  const char* feld;
  char art;
} kVerweise[] = {{'D', "Vater", 'D'}, {'D', "Mutter", 'D'}, {'D', "Ort", 'O'},       {'D', "GOrt", 'O'},
                 {'D', "SOrt", 'O'},  {'D', "Bild", 'B'},   {'D', "Notiz", 'R'},     {'E', "Ort", 'O'},
                 {'E', "Bild", 'B'},  {'E', "Notiz", 'R'},  {'O', "Notiz", 'R'},     {'O', "Bild", 'B'},
                 {'O', "OberOrt", 'O'}, {'U', "Notiz", 'R'}, {'U', "Ort", 'O'},      {'U', "Bild", 'B'},
                 {'U', "oberdoc", 'U'}, {'A', "Notiz", 'R'}, {'A', "Ort", 'O'},      {'B', "Notiz", 'R'},
                 {'B', "Ort", 'O'},   {'R', "OberNotiz", 'R'}, {'S', "OberStichwort", 'S'}, {'N', "Notiz", 'R'},
                 {'N', "Ort", 'O'},   {'N', "Obername", 'N'}};

// The raw side of the ratios: two SQLite connections, q_ reading the source and z_ writing the
// target. kopieren does the whole copy in one transaction on z_.
class Roh {
 public:
  Roh(const QString& quelle, const QString& ziel) {
    bool readOnly = false;
    q_ = dao::openConnection(quelle, true, &readOnly);
    z_ = dao::openConnection(ziel, false, &readOnly);
    // The target is written with write-ahead logging and NORMAL syncing; the file is a fresh copy
    // for every run, so the setting does not carry from one run to the next.
    ausfuehren(z_, "PRAGMA journal_mode = WAL");
    ausfuehren(z_, "PRAGMA synchronous = NORMAL");
  }
  ~Roh() {
    sqlite3_close_v2(q_);
    sqlite3_close_v2(z_);
  }

  // Two passes over kTabellen. The first gives every chosen source row (Druck <> 0) a new key: the
  // target's Max(Counter) + 1 and up, in the order the select yields them. With a target whose
  // Daten ends at 10000, the 10,000 chosen persons get 10001 to 20000. The second pass copies the
  // rows, and every reference is resolved by then because all maps are complete.
  void kopieren() {
    std::map<char, std::unordered_map<qint64, qint64>> karte;
    ausfuehren(z_, "BEGIN");
    for (const auto& [tabelle, art] : kTabellen) {
      sqlite3_stmt* s = vorbereiten(z_, "SELECT Coalesce(Max(Counter), 0) FROM " + std::string(tabelle));
      sqlite3_step(s);
      qint64 frei = sqlite3_column_int64(s, 0) + 1;
      sqlite3_finalize(s);
      s = vorbereiten(q_, "SELECT Counter FROM " + std::string(tabelle) + " WHERE Druck <> 0");
      auto& k = karte[art];
      while (sqlite3_step(s) == SQLITE_ROW) k[sqlite3_column_int64(s, 0)] = frei++;
      sqlite3_finalize(s);
    }
    // Gives 0 for a key that was not carried. An unknown letter gets an empty map from operator[],
    // so it also gives 0.
    const auto neu = [&](char art, qint64 alt) -> qint64 {
      const auto& k = karte[art];
      const auto it = k.find(alt);
      return it == k.end() ? 0 : it->second;
    };
    for (const auto& [tabelle, art] : kTabellen) {
      // The insert names the source select's own columns in the same order, each in brackets, so
      // value c of a row binds to parameter c + 1. The target must have columns of the same names.
      sqlite3_stmt* lesen = vorbereiten(q_, "SELECT * FROM " + std::string(tabelle) + " WHERE Druck <> 0");
      const int spalten = sqlite3_column_count(lesen);
      std::string namen, platz;
      std::vector<std::pair<int, char>> verweise;
      int counter = -1, status = -1;
      for (int c = 0; c < spalten; ++c) {
        const std::string name = sqlite3_column_name(lesen, c);
        namen += (c ? ", [" : "[") + name + "]";
        platz += c ? ", ?" : "?";
        if (sqlite3_stricmp(name.c_str(), "Counter") == 0) counter = c;
        if (sqlite3_stricmp(name.c_str(), "Status") == 0) status = c;
        // Collects the columns of this table that kVerweise lists, each with the kind whose map
        // rewrites it.
        for (const auto& v : kVerweise)
          if (v.tabelle == art && sqlite3_stricmp(name.c_str(), v.feld) == 0) verweise.emplace_back(c, v.art);
      }
      sqlite3_stmt* schreiben =
          vorbereiten(z_, "INSERT INTO " + std::string(tabelle) + " (" + namen + ") VALUES (" + platz + ")");
      while (sqlite3_step(lesen) == SQLITE_ROW) {
        // Every value is first bound as read. Binding a parameter again replaces it, so Counter
        // then gets its new key, Status gets 0, and each link field gets its mapped key, or 0 when
        // the record it names was not carried.
        for (int c = 0; c < spalten; ++c) sqlite3_bind_value(schreiben, c + 1, sqlite3_column_value(lesen, c));
        sqlite3_bind_int64(schreiben, counter + 1, neu(art, sqlite3_column_int64(lesen, counter)));
        if (status >= 0) sqlite3_bind_int64(schreiben, status + 1, 0);
        for (const auto& [c, ziel] : verweise) sqlite3_bind_int64(schreiben, c + 1, neu(ziel, sqlite3_column_int64(lesen, c)));
        schritt(schreiben);
      }
      sqlite3_finalize(lesen);
      sqlite3_finalize(schreiben);
    }
    // The link rows whose two ends were carried over.
    verbinden("SELECT Quelle, Ziel, Art FROM Daten_DS WHERE Art = 'E'", "INSERT INTO Daten_DS (Quelle, Ziel, Art) VALUES (?, ?, ?)",
              [](sqlite3_stmt*) { return std::pair<char, char>{'D', 'D'}; }, neu);
    // Ereignis_DS joins a person (Quelle) to an event (Ziel); Ursprung is copied as it stands.
    verbinden("SELECT Quelle, Ziel, Ursprung FROM Ereignis_DS", "INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, ?, ?)",
              [](sqlite3_stmt*) { return std::pair<char, char>{'D', 'E'}; }, neu);
    // In these two tables the first letter of Ursprung names the kind of Quelle, and Ziel is an
    // address or a keyword according to the table.
    for (const char* t : {"Adressen_DS", "Stichwort_DS"}) {
      const char ziel = t[0] == 'A' ? 'A' : 'S';
      verbinden("SELECT Quelle, Ziel, Ursprung FROM " + std::string(t),
                "INSERT INTO " + std::string(t) + " (Quelle, Ziel, Ursprung) VALUES (?, ?, ?)",
                [ziel](sqlite3_stmt* s) { return std::pair<char, char>{static_cast<char>(sqlite3_column_text(s, 2)[0]), ziel}; }, neu);
    }
    // Quellen_DS carries the kinds of both ends in its own columns. All five values are bound and
    // then both ends are replaced. A row is dropped when either end was not carried.
    sqlite3_stmt* lesen = vorbereiten(q_, "SELECT Quelle, Art_Quelle, Ziel, Art_Ziel, Info FROM Quellen_DS");
    sqlite3_stmt* schreiben =
        vorbereiten(z_, "INSERT INTO Quellen_DS (Quelle, Art_Quelle, Ziel, Art_Ziel, Info) VALUES (?, ?, ?, ?, ?)");
    while (sqlite3_step(lesen) == SQLITE_ROW) {
      const qint64 q = neu(static_cast<char>(sqlite3_column_text(lesen, 1)[0]), sqlite3_column_int64(lesen, 0));
      const qint64 z = neu(static_cast<char>(sqlite3_column_text(lesen, 3)[0]), sqlite3_column_int64(lesen, 2));
      if (q == 0 || z == 0) continue;
      for (int c = 0; c < 5; ++c) sqlite3_bind_value(schreiben, c + 1, sqlite3_column_value(lesen, c));
      sqlite3_bind_int64(schreiben, 1, q);
      sqlite3_bind_int64(schreiben, 3, z);
      schritt(schreiben);
    }
    sqlite3_finalize(lesen);
    sqlite3_finalize(schreiben);
    ausfuehren(z_, "COMMIT");
  }

 private:
  // Copies one link table. The select's first two columns are the ends and the third is copied
  // verbatim. arten names the ends' kinds for each row, and rows with an end that was not carried
  // are skipped.
  template <class Arten, class Neu>
  void verbinden(const std::string& auswahl, const std::string& einfuegen, Arten arten, Neu& neu) {
    sqlite3_stmt* lesen = vorbereiten(q_, auswahl);
    sqlite3_stmt* schreiben = vorbereiten(z_, einfuegen);
    while (sqlite3_step(lesen) == SQLITE_ROW) {
      const auto [quellart, zielart] = arten(lesen);
      const qint64 q = neu(quellart, sqlite3_column_int64(lesen, 0)), z = neu(zielart, sqlite3_column_int64(lesen, 1));
      if (q == 0 || z == 0) continue;
      sqlite3_bind_int64(schreiben, 1, q);
      sqlite3_bind_int64(schreiben, 2, z);
      sqlite3_bind_value(schreiben, 3, sqlite3_column_value(lesen, 2));
      schritt(schreiben);
    }
    sqlite3_finalize(lesen);
    sqlite3_finalize(schreiben);
  }
  static sqlite3_stmt* vorbereiten(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    return s;
  }
  // An insert must finish with SQLITE_DONE. The reset keeps the bindings, which does not matter
  // here because each row rebinds every parameter the insert uses.
  void schritt(sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(z_));
    sqlite3_reset(s);
  }
  static void ausfuehren(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }

  sqlite3* q_ = nullptr;
  sqlite3* z_ = nullptr;
};

// The dialog seam of the runs: every message box answered at once, the backup offer with No.
class Sofort : public forms::Dialogs {
 public:
  // Every prompt of a run in order; transfer compares the last one with the message of success.
  QStringList meldungen;

  // Yes/No questions get No, every other box gets OK, and the checkbox comes back in the state it
  // was asked with.
  forms::MessageBoxAnswer messageBox(const forms::MessageBoxRequest& request) override {
    meldungen << request.prompt;
    return {request.buttons == forms::MsgButtons::YesNo ? forms::kNo : forms::kOK, request.checkBoxState};
  }
  // Any other dialog throws. runBenchmarks reports the throw and the program then ends without
  // figures.
  forms::FileDialogAnswer fileDialog(const forms::FileDialogRequest& r) override { return unerwartet<forms::FileDialogAnswer>(r.title); }
  std::optional<QString> folderDialog(const forms::FolderDialogRequest& r) override { return unerwartet<std::optional<QString>>(r.title); }
  std::optional<QString> inputBox(const forms::InputBoxRequest& r) override { return unerwartet<std::optional<QString>>(r.prompt); }
  std::optional<forms::FontChoice> fontDialog(const forms::FontDialogRequest& r) override {
    return unerwartet<std::optional<forms::FontChoice>>(r.title);
  }
  std::optional<QColor> colorDialog(const forms::ColorDialogRequest& r) override { return unerwartet<std::optional<QColor>>(r.title); }

 private:
  // Never returns; the template return type lets it stand for whichever answer the caller needs.
  template <class T>
  static T unerwartet(const QString& text) {
    throw std::runtime_error("unexpected dialog: " + text.toStdString());
  }
};

struct Fixture {
  QTemporaryDir dir;
  hostkit::HostFolders kit;
  QString quelle;
  Auswahl* form = nullptr;
  Sofort dialoge;
};
// Set in main before the set-up runs; the measurements reach the shared state only through it.
Fixture* fixture = nullptr;

// The target of a measurement, fresh from its pattern, under the name the runs write to.
QString frisches_Ziel(const QString& muster) {
  // Every run writes to the same Ziel.KV5, copied over from the pattern. The callers close the
  // wizard's target before this, and the checks after the loops read this file.
  const QString ziel = fixture->kit.daten + u"/Ziel.KV5"_s;
  dao::engine().copyDatabase(muster, ziel);
  return ziel;
}

// The patterns: Leer is copied from KV.MDB, Voll is the kit's full target, and VollTexte is Voll
// with the memos set by Verschmelzungen_vorbereiten.
QString leeres_Ziel() { return fixture->kit.daten + u"/Leer.KV5"_s; }
QString volles_Ziel() { return fixture->kit.daten + u"/Voll.KV5"_s; }
QString volles_Ziel_mit_Texten() { return fixture->kit.daten + u"/VollTexte.KV5"_s; }

// Counts through the engine layer on a database of its own, so it can read a file that the wizard
// does not have open.
qint64 Zeilen(const QString& datei, const QString& tabelle) {
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(datei);
  dao::Recordset rs = db.openRecordset(u"SELECT Count(*) FROM "_s + tabelle);
  const qint64 n = rs.value(0).toLongLong();
  rs.close();
  db.close();
  return n;
}

// "517 &Starten" pressed on page 4 with a fresh target from the pattern and the merge choices
// the caller makes; the run must end with its message of success.
void transfer(benchmark::State& state, const QString& muster, const std::function<void(Zuordnungstabelle&)>& waehlen = {}) {
  Auswahl& form = *fixture->form;
  Austausch& austausch = form.austausch;
  for (auto _ : state) {
    state.PauseTiming();
    // Back to page 1 and the target closed, so the file can be copied over and opened again as the
    // run's target.
    form.sevWizard->setCurrentPage(1);
    austausch.Ziel_schliessen();
    QString ordner = fixture->kit.daten, datei = QFileInfo(frisches_Ziel(muster)).fileName();
    austausch.Ziel_oeffnen(ordner, datei);
    // The merge table is emptied first, so only the caller's choices of this run count.
    austausch.Zuordnung.leeren();
    if (waehlen) waehlen(austausch.Zuordnung);
    form.sevWizard->setCurrentPage(4);  // the summary the press works from
    // Cleared so that the last prompt after the press belongs to this run.
    fixture->dialoge.meldungen.clear();
    state.ResumeTiming();
    // Only the press is timed; the check of its outcome below runs with the clock paused.
    form.sevWizard->FinishClick();
    state.PauseTiming();
    // value() on an empty list gives an empty string, so a run that showed no message also fails.
    if (fixture->dialoge.meldungen.value(fixture->dialoge.meldungen.size() - 1) != Sprachemodul::Text_holen(9733))
      throw std::runtime_error("the transfer failed: " + fixture->dialoge.meldungen.join(u" / "_s).toStdString());
    state.ResumeTiming();
  }
  austausch.Ziel_schliessen();
  const QString ziel = fixture->kit.daten + u"/Ziel.KV5"_s;
  // With the full target of 10,000 persons this expects 20,000 rows without merges and 19,000 with
  // them.
  if (Zeilen(ziel, u"Daten"_s) != Zeilen(muster, u"Daten"_s) + kPersonen - (waehlen ? kVerschmolzen : 0))
    throw std::runtime_error("the transfer did not carry every person");
  // Every merge into a differing partner leaves its conflict keyword.
  if (waehlen && Zeilen(ziel, u"Stichwort"_s) < Zeilen(muster, u"Stichwort"_s) + kVerschmolzen)
    throw std::runtime_error("the merges left no conflict keywords");
}

// The first persons of the source merged into the full target's persons of the same keys,
// who bear other names and dates; both sides' memos rich text.
void Verschmelzungen_vorbereiten() {
  // Persons with Counter up to kVerschmolzen get a memo built from these two parts around their
  // Counter. The same statement runs on the source and on VollTexte, so both partners of each
  // merge hold rich text.
  const QString text = uR"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 Aus der Kirchenchronik, \b Eintrag )"_s;
  const std::vector<dao::Value> werte{text, uR"(\b0 .\par})"_s, kVerschmolzen};
  const QString sql = u"UPDATE Daten SET Memo = ? & Counter & ? WHERE Counter <= ?"_s;
  Datenbankmodul_50::aktuelleDatenbank.execute(sql, werte);
  dao::Database ziel = dao::engine().defaultWorkspace().openDatabase(volles_Ziel_mit_Texten());
  ziel.execute(sql, werte);
  ziel.close();
}

// The Roh is made outside the clock, but it is destroyed at the end of the loop body, so closing
// its connections is timed.
void raw(benchmark::State& state, const QString& muster) {
  for (auto _ : state) {
    state.PauseTiming();
    fixture->form->austausch.Ziel_schliessen();
    const QString ziel = frisches_Ziel(muster);
    Roh roh(fixture->quelle, ziel);
    state.ResumeTiming();
    roh.kopieren();
  }
  // No merges here, so the target must have grown by exactly kPersonen.
  if (Zeilen(fixture->kit.daten + u"/Ziel.KV5"_s, u"Daten"_s) != Zeilen(muster, u"Daten"_s) + kPersonen)
    throw std::runtime_error("the bulk copy did not carry every person");
}


// The dialog seam is installed and programm.ini names the source before Main runs, so the window
// opens the source as the current database and its message boxes go to Sofort.
void setUp(Fixture& f) {
  f.kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(f.kit.exchange);
  f.quelle = f.kit.daten + u"/Gross.KV5"_s;
  hostkit::writeLargeSource(f.quelle, {kPersonen, true});
  dao::engine().copyDatabase(f.kit.programm + u"/KV.MDB"_s, leeres_Ziel());
  hostkit::writeFullTarget(volles_Ziel());
  dao::engine().copyDatabase(volles_Ziel(), volles_Ziel_mit_Texten());
  forms::setDialogs(&f.dialoge);
  os::iniWrite(f.kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, f.quelle);
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  f.form = forms::loadedForm<Auswahl>();
  // Choosing every person comes after the window's load, because that load clears the choice.
  if (Datenbankmodul_50::aktuelleDatenbank.name() != f.quelle) throw std::runtime_error("the large source is not open");
  // The window's load has cleared the choice of persons.
  Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = True"_s);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication, which picks its platform when it is constructed.
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;

  // The measurements of each ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 3;
  // Each measurement runs once per registration; the reporter takes the median of the three runs
  // of each name.
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("transfer", [](benchmark::State& s) { transfer(s, leeres_Ziel()); })
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("raw_transfer", [](benchmark::State& s) { raw(s, leeres_Ziel()); })
        ->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("transfer_full_target", [](benchmark::State& s) { transfer(s, volles_Ziel()); })
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("raw_transfer_full_target", [](benchmark::State& s) { raw(s, volles_Ziel()); })
        ->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  for (int round = 0; round < kRounds; ++round)
    benchmark::RegisterBenchmark("transfer_merge", [](benchmark::State& s) {
      // The static makes the memos be written once, in the first transfer_merge run. By then every
      // run registered before it has finished.
      static const bool vorbereitet = (Verschmelzungen_vorbereiten(), true);
      (void)vorbereitet;
      transfer(s, volles_Ziel_mit_Texten(), [](Zuordnungstabelle& karte) {
        // For persons 1 to kVerschmolzen, the same persons whose memos were set.
        for (int person = 1; person <= kVerschmolzen; ++person) karte.setzen(1, person, -person);
      });
    })->Unit(benchmark::kMillisecond)->Iterations(1);
  bench_support::MedianReporter reporter;
  // A failed run ends the program here, so no figure comes from it.
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  // ratio gives 0 when the raw side has no run.
  std::printf("ratio transfer: %.2f\n", reporter.ratio("transfer", "raw_transfer"));
  std::printf("ratio transfer_full_target: %.2f\n", reporter.ratio("transfer_full_target", "raw_transfer_full_target"));
  std::printf("time transfer_%d: %.2f\n", kPersonen, reporter.median("transfer"));
  std::printf("time transfer_merge_%d: %.2f\n", kVerschmolzen, reporter.median("transfer_merge"));
  return 0;
}
