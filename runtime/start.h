#pragma once
// The splash form that every add-in shows while it starts: a picture, the program's title
// with a light shadow, and a progress bar that the main form's load handler advances before
// it closes the splash.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/shape.h"

#include <QImage>

class Start : public forms::Form {
  Q_OBJECT

 public:
  Start();

  forms::Image Bild;
  forms::Shape Shape1;
  forms::ControlArray<forms::Label> Titel{QStringLiteral("Titel")};
  forms::ProgressBar Fortschritt;

  // The program's title into both title labels, painted at once.
  void Titel_setzen(const QString& titel);
  // The end of the start-up: full progress, painted, a second to read it, then the splash
  // goes.
  void abschliessen();

 protected:
  void Form_Load() override;
};

// The picture the splash shows when the host has none of its own.
QImage eingebautes_Startbild();
