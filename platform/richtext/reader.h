#pragma once
// The tolerant reader: any bytes give a document, never an error. Unknown words are kept in
// place, groups that hold no text are kept byte for byte, braces are mended (missing closing
// ones added, stray ones dropped), numbers beyond 32 bits clamped, and nesting deeper than
// kMaxDepth is kept as one piece. It runs in a loop over a stack of groups, never recursing.

#include "platform/richtext/document.h"

#include <QByteArrayView>

namespace richtext {

inline constexpr int kMaxDepth = 200;

Document read(QByteArrayView rtf);

}  // namespace richtext
