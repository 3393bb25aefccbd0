#pragma once
// A form that is never shown: it carries the controls that the shared code reaches by name,
// the image list of small icons above all (the design-time pictures and the event icons).

#include "platform/controls/rich_text_box.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/picture_box.h"

class Allgemein : public forms::Form {
  Q_OBJECT

 public:
  Allgemein();

  forms::ImageList Icons16;
  controls::RichTextBox RTFtext;
  controls::RichTextBox RTFtext2;
  forms::PictureBox Bild_original;
  forms::PictureBox Bildmesser;
  forms::Image Imagebild;
  forms::CommonDialog Dialog;
};
