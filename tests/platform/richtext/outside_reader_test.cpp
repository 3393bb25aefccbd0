// An outside reader (unrtf, installed by scripts/setup) turns what the writer wrote into
// HTML that holds the same text and marks the bold run and the colour.
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

// The HTML's text: tags dropped, a <br> a line end, entities decoded.
QString htmlText(QString html) {
  // Everything before <body> is dropped, so only the body's text is compared.
  html = html.mid(html.indexOf(u"<body>"_s));
  // A <br> and the whitespace after it become one line feed, so the two paragraphs compare as two
  // lines.
  html.replace(QRegularExpression(u"<br>\\s*"_s), u"\n"_s);
  html.remove(QRegularExpression(u"<[^>]*>"_s));
  static const QList<std::pair<QString, QString>> kNamed = {
      {u"auml"_s, u"\u00e4"_s}, {u"ouml"_s, u"\u00f6"_s}, {u"uuml"_s, u"\u00fc"_s},
      {u"Auml"_s, u"\u00c4"_s}, {u"Ouml"_s, u"\u00d6"_s}, {u"Uuml"_s, u"\u00dc"_s},
      {u"szlig"_s, u"\u00df"_s}, {u"euro"_s, u"\u20ac"_s}, {u"nbsp"_s, u"\u00a0"_s},
      {u"lt"_s, u"<"_s}, {u"gt"_s, u">"_s}, {u"quot"_s, u"\""_s}, {u"amp"_s, u"&"_s}};
  QString text;
  // Group 1 holds "#" for a numeric reference, and group 2 holds the number or name. Text between
  // matches is copied as it stands.
  static const QRegularExpression entity(u"&(#?)(\\w+);"_s);
  qsizetype last = 0;
  for (auto match = entity.globalMatch(html); match.hasNext();) {
    QRegularExpressionMatch m = match.next();
    text += html.mid(last, m.capturedStart() - last);
    last = m.capturedEnd();
    if (!m.captured(1).isEmpty()) {
      // A numeric reference is read as a decimal code point, e.g. &#8364; gives the euro sign.
      text += QString::fromUcs4(std::array<char32_t, 1>{m.captured(2).toUInt()}.data(), 1);
      continue;
    }
    auto named = std::find_if(kNamed.begin(), kNamed.end(), [&](const auto& e) { return e.first == m.captured(2); });
    // A name that is not in kNamed keeps the whole entity text unchanged.
    text += named != kNamed.end() ? named->second : m.captured(0);
  }
  return (text + html.mid(last)).trimmed();
}

TEST(RichTextOutsideReader, UnrtfReadsTheWritersText) {
  Document d = fromPlainText(u"Gr\u00fc\u00dfe aus K\u00f6ln \u20ac 5\r\nzweiter Absatz \u00c4rger"_s);
  // The bold run starts from the first run's format, so its font and size match the text before
  // it.
  CharFormat bold = std::get<richtext::Run>(d.paragraphs[0].inlines[0]).format;
  bold.bold = true;
  d.paragraphs[0].inlines.append(richtext::Run{bold, u" fett"_s});
  CharFormat red = bold;
  red.bold = false;
  // addColor returns the colour's index, which the run stores as its colour.
  red.color = d.addColor(255, 0, 0);
  d.paragraphs[1].inlines.append(richtext::Run{red, u" rot"_s});
  QTemporaryDir dir;
  QFile file(dir.filePath(u"memo.rtf"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(write(d));
  file.close();
  QProcess unrtf;
  unrtf.start(u"unrtf"_s, {u"--html"_s, file.fileName()});
  // The 30-second wait makes the test fail when the program is missing or hangs.
  ASSERT_TRUE(unrtf.waitForFinished(30'000)) << "unrtf did not run; scripts/setup installs it";
  ASSERT_EQ(unrtf.exitCode(), 0);
  QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
  EXPECT_EQ(htmlText(html), u"Gr\u00fc\u00dfe aus K\u00f6ln \u20ac 5 fett\nzweiter Absatz \u00c4rger rot"_s) << html.toStdString();
  EXPECT_TRUE(html.contains(u"<b> fett</b>"_s)) << html.toStdString();
  EXPECT_TRUE(html.contains(QRegularExpression(u"<font color=\"#ff0000\">\\s*rot"_s))) << html.toStdString();
}

}  // namespace
