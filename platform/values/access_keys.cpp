#include "platform/values/access_keys.h"

namespace values {

QString withoutAccessKeyMarks(QStringView caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // On "&", the index moves to the next character, which is kept as it is, so "&&" gives "&". An
    // "&" at the very end is dropped.
    if (caption[i] == u'&' && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

}  // namespace values
