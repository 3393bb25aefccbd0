#pragma once
// The pictures that the shared image list "Icons16" holds before the event icons are added:
// the filter funnel, the persons and sex symbols, the picture and "living" marks, the
// document kinds and templates, the merge marks, and the record kinds under their letters.
// The program that carries the list puts them in once, when it makes the list.

#include "platform/forms/image_list.h"

#include <QStringList>

namespace icons16 {

// The keys of those pictures, in the order they go into the list.
QStringList designKeys();

// Makes the list one of 16 x 16 pixels and adds each picture under its key.
void addDesignPictures(forms::ImageList& list);

}  // namespace icons16
