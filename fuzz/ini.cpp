// The INI reader and writer: a file of any bytes, then one write of any section, key and
// value. Every key another section or key names reads as before, a write that was made reads
// back as written, and the file keeps the encoding it had.
#include "fuzz/fuzz_folder.h"
#include "platform/system/codepage.h"
#include "platform/system/ini.h"

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every section and key the file might name: over-inclusive on purpose, as each pair that
// the write does not name must read the same before and after.
std::vector<std::pair<QString, QString>> namedPairs(const QByteArray& bytes) {
  QStringList sections{u"S"_s}, keys{u"k"_s};
  for (const QString& line : os::decodeText(bytes).replace(u'\r', u'\n').split(u'\n')) {
    const QString text = line.trimmed();
    if (text.startsWith(u'[')) sections << text.mid(1, text.indexOf(u']') - 1).trimmed();
    if (const qsizetype eq = text.indexOf(u'='); eq > 0) keys << text.left(eq).trimmed();
  }
  sections = sections.mid(0, 8);
  keys = keys.mid(0, 16);
  std::vector<std::pair<QString, QString>> pairs;
  for (const QString& s : sections)
    for (const QString& k : keys) pairs.emplace_back(s, k);
  return pairs;
}

bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// A value that a read gives back unchanged: no blanks or quotes around it, no NUL, not cut.
bool readsBackAsIs(const QString& value) {
  if (value.size() > os::kIniValueMaxLength || value.contains(QChar(u'\0'))) return false;
  if (value.isEmpty()) return true;
  for (QChar end : {value.front(), value.back()})
    if (end == u' ' || end == u'\t' || end == u'"' || end == u'\'') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string file = input.ConsumeRandomLengthString(2048);
  const QString section = QString::fromStdString(input.ConsumeRandomLengthString(32));
  const QString key = QString::fromStdString(input.ConsumeRandomLengthString(32));
  const QString value = QString::fromStdString(input.ConsumeRemainingBytesAsString());

  const QString path = fuzzing::fileInFolder(u"fuzz.ini"_s);
  const QByteArray before = QByteArray::fromStdString(file);
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(before);
  }
  const auto pairs = namedPairs(before);
  std::vector<QString> values;
  for (const auto& [s, k] : pairs) values.push_back(os::iniRead(path, s, k, u"\x01"_s));

  const bool written = os::iniWrite(path, section, key, value);
  const QByteArray after = readAll(path);
  if (!written && after != before) std::abort();
  if (os::detectEncoding(after) != os::detectEncoding(before)) std::abort();
  if (written && readsBackAsIs(value) && os::iniRead(path, section, key, u"\x01"_s) != value) std::abort();
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto& [s, k] = pairs[i];
    if (sameName(s, section) && sameName(k, key)) continue;
    if (os::iniRead(path, s, k, u"\x01"_s) != values[i]) std::abort();
  }
  return 0;
}
