#include "datenfusion/allgemein.h"

#include "presentation/icons16.h"

using namespace Qt::StringLiterals;

Allgemein::Allgemein()
    : forms::Form(u"Allgemein"_s),
      Icons16(*this, u"Icons16"_s),
      RTFtext(*this, u"RTFtext"_s),
      RTFtext2(*this, u"RTFtext2"_s),
      Bild_original(*this, u"Bild_original"_s),
      Bildmesser(*this, u"Bildmesser"_s),
      Imagebild(*this, u"Imagebild"_s),
      Dialog(*this, u"Dialog"_s) {
  icons16::addDesignPictures(Icons16);
  // The picture routines measure and scale in it at the natural size of its picture.
  Bild_original.setAutoSize(true);
  Bild_original.setAutoRedraw(true);
}
