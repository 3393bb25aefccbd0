/*
 * Decodes and encodes text in numbered code pages through ICU converters, opening a fresh
 * converter for each call. openConverter asks ICU for "UTF-8" when given 65001 and for "cp<n>"
 * otherwise, and returns an empty pointer when ICU cannot open that name. The unique_ptr with
 * ConverterClose closes the converter on every return path. Decoding installs either ICU's stop
 * callback or the local one that writes U+FFFD. Encoding turns fallbacks off, substitutes "?", and
 * counts the output bytes in a first pass before converting into a buffer of exactly that size.
 */
#include "platform/system/code_page_converter.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <string>

namespace os {
namespace {

struct ConverterClose {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

Converter openConverter(int codePage) {
  const std::string name = codePage == 65001 ? std::string("UTF-8") : "cp" + std::to_string(codePage);
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name.c_str(), &status));
  // A warning is not a failure, so the converter is kept; on failure the returned empty pointer is
  // what callers read as an unknown page.
  if (U_FAILURE(status)) return {};
  return converter;
}

// ICU's own substitute differs between pages (some give U+001A); ours is always U+FFFD.
void replaceByReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                   int32_t, UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;  // resets and closes, nothing to write
  // Unassigned, illegal and irregular input all get the replacement; clearing the status tells ICU
  // the error is handled, so conversion goes on.
  static const UChar kReplacement = 0xFFFD;
  *status = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

}  // namespace

std::optional<QString> decodeCodePage(QByteArrayView bytes, int codePage, bool strict) {
  Converter converter = openConverter(codePage);
  if (!converter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // With strict set, the stop callback leaves the error in the status, so ucnv_toUChars fails and
  // the result is empty.
  ucnv_setToUCallBack(converter.get(),
                      strict ? UCNV_TO_U_CALLBACK_STOP : replaceByReplacementCharacter, nullptr,
                      nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  // No page needs more than two UTF-16 units per byte.
  QString text(bytes.size() * 2 + 1, Qt::Uninitialized);
  const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()),
                                       static_cast<int32_t>(text.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  // The extra unit in the buffer leaves room for ICU's terminating zero. For example, 3 bytes of a
  // single-byte page give a buffer of 7 units and a returned length of 3, so the string is cut to
  // 3.
  text.resize(length);
  return text;
}

std::optional<QByteArray> encodeCodePage(QStringView text, int codePage) {
  Converter converter = openConverter(codePage);
  if (!converter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // Without fallbacks, a character that has only a look-alike mapping counts as unmappable and
  // gets the "?".
  ucnv_setFallback(converter.get(), false);
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  if (U_FAILURE(status)) return std::nullopt;
  const auto* source = reinterpret_cast<const UChar*>(text.utf16());
  const int32_t sourceLength = static_cast<int32_t>(text.size());
  // This pass has no buffer and only counts bytes. ICU reports that count with
  // U_BUFFER_OVERFLOW_ERROR, which is expected here.
  const int32_t needed =
      ucnv_fromUChars(converter.get(), nullptr, 0, source, sourceLength, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  QByteArray bytes(needed, '\0');
  // ICU functions do nothing when handed a status that already holds a failure, so the overflow
  // error must be cleared first.
  status = U_ZERO_ERROR;
  ucnv_fromUChars(converter.get(), bytes.data(), needed, source, sourceLength, &status);
  // Filling the buffer exactly leaves no room for a terminating zero, which is not wanted.
  if (status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
  if (U_FAILURE(status)) return std::nullopt;
  return bytes;
}

}  // namespace os
