#pragma once
// Code pages other than the Western one (see codepage.h), through ICU's converters: 850 is
// the DOS page of Western Europe, 65001 UTF-8, any other number ICU's "cp<n>".

#include <QByteArray>
#include <QString>
#include <optional>

namespace os {

// Empty when ICU knows no such page, or when `strict` and the bytes hold an invalid
// sequence; otherwise an invalid sequence becomes U+FFFD.
std::optional<QString> decodeCodePage(QByteArrayView bytes, int codePage, bool strict);

// A character that the page cannot hold becomes "?", never a look-alike. Empty when ICU knows
// no such page.
std::optional<QByteArray> encodeCodePage(QStringView text, int codePage);

}  // namespace os
