/*
 * Caches one ICU converter per code page and thread, trying several ICU names. decodeCodePage uses
 * that converter, and falls back to the system layer's 1252 decoding when there is none or the
 * conversion fails.
 */
#include "platform/richtext/code_pages.h"

#include "platform/system/codepage.h"

#include <unicode/ucnv.h>

#include <map>
#include <memory>
#include <string>

namespace richtext {
namespace {

struct ConverterClose {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// One converter per code page and thread, opened on first use; null when ICU has none.
UConverter* converter(int codePage) {
  // ICU converters keep state and must not be shared between threads, hence thread_local;
  // ConverterClose closes each one when its thread ends.
  thread_local std::map<int, Converter> converters;
  auto found = converters.find(codePage);
  if (found != converters.end()) return found->second.get();
  UConverter* opened = nullptr;
  // Names are tried in order and the first that opens wins: 1251 tries "windows-1251", then
  // "cp1251", then "ibm-1251".
  for (const char* prefix : {"windows-", "cp", "ibm-"}) {
    UErrorCode status = U_ZERO_ERROR;
    std::string name = prefix + std::to_string(codePage);
    opened = ucnv_open(name.c_str(), &status);
    if (U_SUCCESS(status)) break;
    opened = nullptr;
  }
  // 10000 also tries "macintosh" when none of the numbered names opened.
  if (codePage == 10000 && !opened) {
    UErrorCode status = U_ZERO_ERROR;
    opened = ucnv_open("macintosh", &status);
    if (U_FAILURE(status)) opened = nullptr;
  }
  // A failure is cached as null as well, so a code page ICU lacks is looked up only once per
  // thread.
  return converters.emplace(codePage, Converter(opened)).first->second.get();
}

}  // namespace

QString decodeCodePage(QByteArrayView bytes, int codePage) {
  UConverter* c = codePage == 1252 ? nullptr : converter(codePage);
  if (!c) return os::decode(bytes, os::TextEncoding::Cp1252);
  // The buffer leaves two UTF-16 units for each byte plus two: 10 bytes give room for 22.
  QString text(bytes.size() * 2 + 2, Qt::Uninitialized);
  UErrorCode status = U_ZERO_ERROR;
  // The converter is cached, so any state left by the previous call is cleared first.
  ucnv_reset(c);
  int32_t length = ucnv_toUChars(c, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                                 bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  // Any ICU failure, including a full buffer, falls back to 1252.
  if (U_FAILURE(status)) return os::decode(bytes, os::TextEncoding::Cp1252);
  text.truncate(length);
  return text;
}

}  // namespace richtext
