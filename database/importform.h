#pragma once
// The small progress window of a long database operation: a line of explanation and a
// progress bar, kept above every other window while it shows. It loads on first touch
// (forms::form<Importform>()) and is then on the screen, centred and translated, before the
// caller sets its caption, its line or a value; the caller unloads it when done.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"

class Importform : public forms::Form {
 public:
  Importform();

  forms::Label Info;         // the caller's line, centred
  forms::ProgressBar Update;  // 0 to 100 unless the caller sets another maximum

 protected:
  void Form_Load() override;
};
