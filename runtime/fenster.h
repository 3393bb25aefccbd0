#pragma once
// Window routines: centring a form on the screen, and closing the host's windows by name
// (shared code written for the host; the add-ins have none of those windows).

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QString>

namespace Fenster {

// A host record form, which saves its current record before it is closed.
class Datensatzform {
 public:
  virtual ~Datensatzform() = default;
  virtual void Datensatz_speichern() = 0;
};

// A host record window: besides saving, the operations the record routines call on it.
class Datensatzfenster : public Datensatzform {
 public:
  virtual void filter_loeschen(int art) = 0;
  virtual void Filter_Reset() = 0;
  virtual void Datensatz_laden(qint64 schluessel) = 0;
};

// The host's main window "Container": it shows the recent files in its menu.
class Hauptfenster {
 public:
  virtual ~Hauptfenster() = default;
  virtual void MENUE_letzte_files_laden() = 0;
};

// The host's main window "Container" when it is loaded; error 438 when not, as a member of a
// window that the program lacks.
forms::Form& Container();

// A control of the window reached by its name (and index), as the host's code reaches the
// members of a window passed in; error 438 naming it when the window has none. Of another
// kind than T it is missing as well.
forms::Control& Steuerelement(const forms::Form& fenster, const QString& name, int index = -1);
template <class T>
T& Steuerelement(const forms::Form& fenster, const QString& name, int index = -1);

// The window as the kind of window T (a record window, the main window); error 438 naming
// the operation when it is not one.
template <class T>
T& als(forms::Form& fenster, const QString& operation);

// Centres the form on the screen (a form larger than the screen gets a negative edge) and
// leaves its mouse pointer on the hourglass for the caller to reset.
void zentrieren(forms::Form& form);

// Moves the form to the place its program keeps in its settings file, section "Fenster", keys
// "Links" and "Top" (twips), each defaulting to the form's place now written as `als_Text`
// writes a place. A place that is not a number, or whose title strip would lie on no screen
// wide enough to grab it (a place kept under another screen layout), leaves the form where
// it is.
void gespeicherte_Lage(forms::Form& form, const QString& inidatei, QString (*als_Text)(double twips));
// Keeps the form's place there for the next start, each value as `als_Text` writes it.
void Lage_speichern(const forms::Form& form, const QString& inidatei, QString (*als_Text)(double twips));
// A place in whole twips, as `Wortschatz` and `Translate` write it.
QString ganze_Twips(double twips);

// Closes every loaded form but the host's main window "Container" and the one named; host
// record forms save their record first.
void alle_Fenster_schliessen(const QString& offen_lassen);

// Closes the host window of that name; a name that is no host window is reported, an empty
// name does nothing.
void Fenster_schliessen(const QString& fenstername);

namespace detail {
[[noreturn]] void fehlt(const QString& name);
}

template <class T>
T& Steuerelement(const forms::Form& fenster, const QString& name, int index) {
  auto* gefunden = dynamic_cast<T*>(&Steuerelement(fenster, name, index));
  if (!gefunden) detail::fehlt(name);
  return *gefunden;
}

template <class T>
T& als(forms::Form& fenster, const QString& operation) {
  auto* gefunden = dynamic_cast<T*>(&fenster);
  if (!gefunden) detail::fehlt(operation);
  return *gefunden;
}

}  // namespace Fenster
