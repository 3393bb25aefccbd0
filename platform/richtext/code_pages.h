#pragma once
// Bytes of a rich text's runs as text, in a Windows code page: 1252 by the system layer's
// codec, every other through ICU. A code page ICU does not know reads as 1252.

#include <QByteArrayView>
#include <QString>

namespace richtext {

QString decodeCodePage(QByteArrayView bytes, int codePage);

}  // namespace richtext
