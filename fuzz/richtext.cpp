// Fuzz target of the rich-text reader and writer: whatever the bytes, reading them never
// fails, and the writer's form is a fixed point (read, write, read, write gives the same).
// Seeded with corpus/richtext, the documents of the reader's table.
#include "platform/richtext/reader.h"
#include "platform/richtext/writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray first = richtext::write(richtext::read(input));
  const QByteArray second = richtext::write(richtext::read(first));
  if (first != second) std::abort();
  return 0;
}
