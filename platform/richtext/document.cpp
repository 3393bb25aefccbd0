/*
 * Holds the Document helpers. The constructor keeps the one-paragraph minimum, addFont and
 * addColor grow the tables, normalize and equal compare documents whatever their run cuts, and
 * defaultFormat finds or adds the Arial font that emptyDocument's first paragraph mark uses.
 */
#include "platform/richtext/document.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace richtext {

Document::Document() : paragraphs{Paragraph{}} {}

const Font* Document::font(int number) const {
  for (const Font& f : fonts)
    if (f.number == number) return &f;
  return nullptr;
}

int Document::addFont(const QByteArray& family, int charset, const QString& name) {
  int number = 0;
  // The new number is one past the highest in the table, not the count: numbers 0 and 5 give 6.
  for (const Font& f : fonts) number = std::max(number, f.number + 1);
  fonts.append(Font{number, family, charset, name, {}, {}});
  return number;
}

int Document::addColor(int red, int green, int blue) {
  // The first addColor on an empty table inserts the automatic entry 0, so real colours start at
  // 1.
  if (colors.isEmpty()) colors.append(Color{});
  for (qsizetype i = 1; i < colors.size(); ++i)
    if (colors[i] == Color{red, green, blue, {}}) return static_cast<int>(i);
  colors.append(Color{red, green, blue, {}});
  return static_cast<int>(colors.size() - 1);
}

void normalize(Paragraph& paragraph) {
  QList<Inline> joined;
  joined.reserve(paragraph.inlines.size());
  for (Inline& item : paragraph.inlines) {
    if (auto* run = std::get_if<Run>(&item)) {
      // Empty runs are dropped; an Opaque item is kept and breaks joining, so run, opaque, run of
      // one format stays three items.
      if (run->text.isEmpty()) continue;
      if (!joined.isEmpty())
        if (auto* last = std::get_if<Run>(&joined.back()); last && last->format == run->format) {
          last->text += run->text;
          continue;
        }
    }
    joined.append(std::move(item));
  }
  paragraph.inlines = std::move(joined);
}

bool equal(const Document& a, const Document& b) {
  if (a.defaultFont != b.defaultFont || a.headerWords != b.headerWords || a.fonts != b.fonts ||
      a.colors != b.colors || a.headerPieces != b.headerPieces ||
      a.paragraphs.size() != b.paragraphs.size())
    return false;
  for (qsizetype i = 0; i < a.paragraphs.size(); ++i) {
    // Copies are normalized, so the documents compared stay untouched.
    Paragraph pa = a.paragraphs[i], pb = b.paragraphs[i];
    normalize(pa);
    normalize(pb);
    if (!(pa == pb)) return false;
  }
  return true;
}

CharFormat defaultFormat(Document& document) {
  CharFormat format;
  format.halfPoints = 20;
  auto arial = std::find_if(document.fonts.begin(), document.fonts.end(), [](const Font& f) {
    // Only an Arial entry with charset 0 is reused; an Arial with another charset leads to a new
    // entry. 20 half-points are 10 pt.
    return f.name == u"Arial"_s && f.charset == 0;
  });
  format.font = arial != document.fonts.end() ? arial->number : document.addFont("swiss", 0, u"Arial"_s);
  return format;
}

Document emptyDocument() {
  Document document;
  // The paragraph mark takes the default, so text put into the empty document gets Arial 10 pt.
  document.paragraphs[0].markFormat = defaultFormat(document);
  return document;
}

}  // namespace richtext
