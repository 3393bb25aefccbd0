#include "platform/controls/tool_tip.h"

using namespace Qt::StringLiterals;

namespace controls {

QString titledToolTip(const QString& title, const QString& text) {
  if (title.isEmpty() && text.isEmpty()) return {};
  // Escaped, so a text holding "<" shows as typed; line breaks stay line breaks.
  const QString body = text.toHtmlEscaped().replace(u"\r\n"_s, u"<br>"_s).replace(u'\n', u"<br>"_s);
  if (title.isEmpty()) return u"<qt>"_s + body + u"</qt>"_s;
  QString tip = u"<qt><b>"_s + title.toHtmlEscaped() + u"</b>"_s;
  if (!body.isEmpty()) tip += u"<br>"_s + body;
  return tip + u"</qt>"_s;
}

}  // namespace controls
