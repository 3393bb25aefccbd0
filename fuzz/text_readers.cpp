// The code-page and sequential-items readers: any bytes decode; CP1252 takes every byte
// there and back; what passes as UTF-8 is exactly what UTF-8 writes again, but for a leading
// byte-order mark that the reading drops; the items are pieces of the text, never more than
// asked for.
#include "platform/system/codepage.h"
#include "platform/values/sequential_items.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int count = data[0] % 16;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

  const QString cp1252 = os::decode(bytes, os::TextEncoding::Cp1252);
  const auto back = os::encode(cp1252, os::TextEncoding::Cp1252);
  if (!back || *back != bytes) std::abort();
  const QByteArrayView withoutMark = bytes.startsWith("\xef\xbb\xbf") ? bytes.sliced(3) : bytes;
  if (os::isValidUtf8(bytes) && QString::fromUtf8(bytes).toUtf8() != withoutMark) std::abort();
  if (os::isValidUtf8(bytes) != (os::detectEncoding(bytes) == os::TextEncoding::Utf8)) std::abort();

  const QString text = os::decodeText(bytes);
  const QStringList items = values::parseSequentialItems(text, count);
  if (items.size() > count) std::abort();
  qsizetype total = 0;
  for (const QString& item : items) {
    if (!text.contains(item)) std::abort();
    total += item.size();
  }
  if (total > text.size()) std::abort();
  return 0;
}
