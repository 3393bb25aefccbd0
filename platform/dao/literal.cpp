/*
 * Builds text for the host's SQL: a quoted string literal, and a LIKE pattern that matches a given
 * text exactly.
 */
#include "platform/dao/literal.h"

using namespace Qt::StringLiterals;

namespace dao {

QString quoteText(const QString& text) {
  QString doubled = text;
  // Each quote is doubled, so it's becomes 'it''s'.
  doubled.replace(u"'"_s, u"''"_s);
  return u'\'' + doubled + u'\'';
}

QString escapeLikePattern(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (QChar c : text) {
    // Each special character is bracketed, so "a*b" becomes "a[*]b".
    if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
      out += u'[';
      out += c;
      out += u']';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace dao
