#pragma once
// The small pictures of the page-3 tabs, one per record kind, drawn in code.

#include "platform/forms/picture.h"

#include <QString>
#include <vector>

struct Reiterbild {
  QString key;
  forms::Picture bild;
};

// Events, names, places, documents, addresses, pictures, notes, keywords: the tabs' order.
const std::vector<Reiterbild>& reiterbilder();
