#pragma once
// Writing values into statement texts the way the host does: a text as a quoted literal with
// every apostrophe doubled, and the text of a LIKE prefix with its own pattern characters made
// to match only themselves.

#include <QString>

namespace dao {

QString quoteText(const QString& text);  // O'Brien -> 'O''Brien'
QString escapeLikePattern(const QString& text);  // a*b -> a[*]b; also ? # [

}  // namespace dao
