#include "hostkit/text_catalogue.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace hostkit {

namespace {

const QString kHeader = u"Counter\tDeutsch\tEnglish\tNichtuebersetzen\tInfo"_s;
const QString kEmbeddedCatalogue = u":/hostkit/texts/catalogue.tsv"_s;
constexpr int kFieldCount = 5;

// Each line is decoded on its own with a fresh decoder, so an error names that line and no partial
// sequence carries over into the next one.
QString decodeLine(const QByteArray& bytes, int line) {
  QStringDecoder decoder(QStringConverter::Utf8);
  QString text = decoder(bytes);
  if (decoder.hasError()) throw CatalogueError(line, u"not valid UTF-8"_s);
  return text;
}

// A backslash and the character after it are read as one pair. So backslash, backslash, t gives
// one backslash followed by a plain t, not a tab.
QString unescape(const QString& field, int line) {
  QString out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const QChar c = field.at(i);
    if (c != u'\\') {
      out += c;
      continue;
    }
    // The increment steps past the backslash; reaching the end of the field here means nothing
    // follows it.
    if (++i == field.size()) throw CatalogueError(line, u"a field ends in a lone backslash"_s);
    switch (field.at(i).unicode()) {
      case u't': out += u'\t'; break;
      case u'n': out += u'\n'; break;
      case u'r': out += u'\r'; break;
      case u'\\': out += u'\\'; break;
      default:
        throw CatalogueError(line, u"unknown escape \"\\%1\""_s.arg(field.at(i)));
    }
  }
  return out;
}

int parseCounter(const QString& field, int line) {
  // Only ASCII digits pass, so signs, spaces and an empty field are refused before toInt. Leading
  // zeros are allowed, so "007" gives 7. toInt still fails for values beyond int, and "0" parses
  // but fails the range check.
  bool isNumber = !field.isEmpty();
  for (const QChar c : field) isNumber = isNumber && c >= u'0' && c <= u'9';
  const int counter = isNumber ? field.toInt(&isNumber) : 0;
  if (!isNumber || counter < 1)
    throw CatalogueError(line, u"the number \"%1\" is not a whole number from 1 up"_s.arg(field));
  return counter;
}

bool parseFlag(const QString& field, int line) {
  if (field == u"0") return false;
  if (field == u"1") return true;
  throw CatalogueError(line, u"Nichtuebersetzen is \"%1\", not 0 or 1"_s.arg(field));
}

}  // namespace

CatalogueError::CatalogueError(int line, const QString& problem)
    : std::runtime_error(u"text catalogue, line %1: %2"_s.arg(line).arg(problem).toStdString()),
      line_(line) {}

std::vector<CatalogueEntry> parseCatalogue(const QByteArray& fileContent) {
  QByteArray content = fileContent;
  // These three bytes are the UTF-8 byte order mark.
  if (content.startsWith("\xEF\xBB\xBF")) content.remove(0, 3);
  QList<QByteArray> lines = content.split('\n');
  // Content that ends in a line feed splits into one extra empty piece, which must not count as an
  // empty line. Empty content stays a single empty line and then fails the header check.
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // the final line end

  std::vector<CatalogueEntry> entries;
  QHash<int, int> lineOfCounter;
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const int line = int(index) + 1;
    QByteArray bytes = lines.at(index);
    // This accepts CR LF endings. Only one CR is removed, so a second one stays in the text.
    if (bytes.endsWith('\r')) bytes.chop(1);
    const QString text = decodeLine(bytes, line);
    if (line == 1) {
      if (text != kHeader)
        throw CatalogueError(line, u"the header must read \"%1\""_s.arg(kHeader));
      continue;
    }
    if (text.isEmpty()) throw CatalogueError(line, u"empty line"_s);
    const QStringList fields = text.split(u'\t');
    if (fields.size() != kFieldCount)
      throw CatalogueError(line, u"%1 fields instead of %2"_s.arg(fields.size()).arg(kFieldCount));

    CatalogueEntry entry;
    entry.counter = parseCounter(fields[0], line);
    entry.deutsch = unescape(fields[1], line);
    entry.english = unescape(fields[2], line);
    entry.nichtUebersetzen = parseFlag(fields[3], line);
    entry.info = unescape(fields[4], line);
    // The hash keeps the first line that gave a number, so the error names both that line and this
    // one.
    if (const auto earlier = lineOfCounter.constFind(entry.counter); earlier != lineOfCounter.cend())
      throw CatalogueError(line, u"number %1 was given already on line %2"_s.arg(entry.counter).arg(*earlier));
    lineOfCounter.insert(entry.counter, line);
    entries.push_back(std::move(entry));
  }
  return entries;
}

const std::vector<CatalogueEntry>& shippedCatalogue() {
  // A function-local static is initialised once, even across threads. If the lambda throws, the
  // next call tries the initialisation again.
  static const std::vector<CatalogueEntry> entries = [] {
    QFile file(kEmbeddedCatalogue);
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error("the embedded text catalogue is missing from the build");
    return parseCatalogue(file.readAll());
  }();
  return entries;
}

}  // namespace hostkit
