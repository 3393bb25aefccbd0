#pragma once
// Window routines: centring a form on the screen, and closing the host's windows by name
// (shared code written for the host; the add-ins have none of those windows).

#include "platform/forms/form.h"

#include <QString>

namespace Fenster {

// A host record form, which saves its current record before it is closed.
class Datensatzform {
 public:
  virtual ~Datensatzform() = default;
  virtual void Datensatz_speichern() = 0;
};

// Centres the form on the screen (a form larger than the screen gets a negative edge) and
// leaves its mouse pointer on the hourglass for the caller to reset.
void zentrieren(forms::Form& form);

// Moves the form to the place its program keeps in its settings file, section "Fenster", keys
// "Links" and "Top" (twips), each defaulting to the form's place now written as `als_Text`
// writes a place. A place that is not a number, or whose title strip would lie on no screen
// wide enough to grab it (a place kept under another screen layout), leaves the form where
// it is.
void gespeicherte_Lage(forms::Form& form, const QString& inidatei, QString (*als_Text)(double twips));

// Closes every loaded form but the host's main window "Container" and the one named; host
// record forms save their record first.
void alle_Fenster_schliessen(const QString& offen_lassen);

// Closes the host window of that name; a name that is no host window is reported, an empty
// name does nothing.
void Fenster_schliessen(const QString& fenstername);

}  // namespace Fenster
