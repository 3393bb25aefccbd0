#include "platform/system/ini.h"

#include "platform/system/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace os {
namespace {

// One physical line of the file: its raw bytes (terminator excluded) and the terminator, so
// that lines the write does not touch go back byte for byte.
struct Line {
  QByteArray bytes;
  QByteArray end;
};

struct IniFile {
  bool exists = false;
  TextEncoding encoding = TextEncoding::Utf8;
  QByteArray newline = "\r\n";
  std::vector<Line> lines;
};

IniFile load(const QString& path) {
  IniFile ini;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ini;
  ini.exists = true;
  const QByteArray data = file.readAll();
  ini.encoding = detectEncoding(data);
  // CR LF, a lone LF and a lone CR each end a line, as the host's own reader takes them.
  qsizetype start = 0;
  bool sawCrLf = false, sawLf = false, sawCr = false;
  while (start < data.size()) {
    qsizetype end = start;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
    Line line;
    line.bytes = data.mid(start, end - start);
    if (end < data.size()) {
      const bool crLf = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n';
      line.end = crLf ? "\r\n" : data.mid(end, 1);
      (crLf ? sawCrLf : data[end] == '\n' ? sawLf : sawCr) = true;
    }
    start = end + line.end.size();
    ini.lines.push_back(std::move(line));
  }
  // Lines a write adds end as the file's own do.
  if (!sawCrLf && sawLf) ini.newline = "\n";
  else if (!sawCrLf && sawCr) ini.newline = "\r";
  return ini;
}

// A comment line before the first section, which every reader passes over, holding bytes
// that are no UTF-8 ("ä" in CP1252 followed by no continuation byte).
constexpr char kCp1252Marker[] = "; Zeichensatz Windows-1252: \xe4\xf6\xfc";

void forgetRead(const QString& path);

bool save(const QString& path, const IniFile& ini) {
  QByteArray data;
  for (const Line& line : ini.lines) data += line.bytes + line.end;
  // The encoding is told from the bytes at every read. A CP1252 file whose bytes after the
  // change happen to be valid UTF-8 would read every other key anew (and the value just
  // written) in UTF-8: it gets the marker line first, and stays CP1252 for every reader.
  if (ini.exists && ini.encoding == TextEncoding::Cp1252 && isValidUtf8(data))
    data.prepend(kCp1252Marker + ini.newline);
  forgetRead(path);
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(data);
  return file.commit();
}

// Gives a last line without terminator one, so that lines can follow it.
void terminateLastLine(IniFile& ini) { ini.lines.back().end = ini.newline; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return text.mid(b, e - b);
}

bool sameName(QStringView a, QStringView b) {
  return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a header line "[name]", or nothing for any other line.
std::optional<QString> sectionOf(const QString& text) {
  QStringView t = trimmed(text);
  if (!t.startsWith(u'[')) return std::nullopt;
  qsizetype close = t.indexOf(u']');
  return trimmed(t.mid(1, close < 0 ? -1 : close - 1)).toString();
}

struct KeyLine {
  QString key;
  QString value;
};

std::optional<KeyLine> keyOf(const QString& text) {
  qsizetype eq = text.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  QStringView key = trimmed(QStringView(text).left(eq));
  if (key.startsWith(u';')) return std::nullopt;
  return KeyLine{key.toString(), QStringView(text).mid(eq + 1).toString()};
}

// What a read needs of a file: its sections in file order, each with its key lines in order
// (a later section of the same name is never read, as the first match wins).
struct ReadSection {
  QString name;
  std::vector<KeyLine> keys;
};
using ReadView = std::vector<ReadSection>;

ReadView readViewOf(const IniFile& ini) {
  ReadView view;
  for (const Line& line : ini.lines) {
    const QString text = decode(line.bytes, ini.encoding);
    if (auto section = sectionOf(text)) view.push_back({*section, {}});
    else if (auto key = keyOf(text); key && !view.empty()) view.back().keys.push_back(std::move(*key));
  }
  return view;
}

// A file is read again only when it changed. Any change of its contents gives it a new
// change time (ctime, which programs cannot set), a new size or, when it was replaced, a new
// inode.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  friend bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// File times are read off the kernel's coarse clock, cut to the file system's step. A change
// made after that clock was read gets a later time; but a file whose times are not before the
// reading may change again under the same stamp, and is read anew until its change has
// settled. Times in whole seconds come from file systems that keep seconds or two, where a
// change settles only two seconds later.
bool hasSettled(const FileStamp& stamp, const timespec& clockBeforeStat) {
  const bool wholeSeconds = stamp.changed.tv_nsec == 0 && stamp.modified.tv_nsec == 0;
  const qint64 before = nanoseconds(clockBeforeStat) - (wholeSeconds ? 2'000'000'000 : 0);
  return nanoseconds(stamp.changed) < before && nanoseconds(stamp.modified) < before;
}

// File systems that keep file times to the nanosecond (or to the second, see above) and
// answer a stat from the file itself. Elsewhere (FAT, NTFS and others that cut times to
// steps the rule above does not know; network file systems, whose stat may answer from a
// cache) every read reads the file.
bool keepsExactTimes(const QByteArray& path) {
  struct statfs info {};
  if (::statfs(path.constData(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC:  // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

struct CachedRead {
  QByteArray encodedPath;
  FileStamp stamp;
  bool settled = false;
  std::shared_ptr<const ReadView> view;
};

std::mutex cacheMutex;
std::map<QString, CachedRead> cachedReads;

void forgetRead(const QString& path) {
  const std::lock_guard lock(cacheMutex);
  cachedReads.erase(path);
}

// The sections of the file as it is now; none for a file that cannot be read.
std::shared_ptr<const ReadView> readView(const QString& path) {
  timespec clock{};
  clock_gettime(CLOCK_REALTIME_COARSE, &clock);
  const std::lock_guard lock(cacheMutex);
  const auto cached = cachedReads.find(path);
  const QByteArray encodedPath = cached != cachedReads.end() ? cached->second.encodedPath : QFile::encodeName(path);
  struct stat info {};
  if (::stat(encodedPath.constData(), &info) != 0) return nullptr;
  const FileStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  if (cached != cachedReads.end() && cached->second.settled && cached->second.stamp == stamp) return cached->second.view;
  const IniFile ini = load(path);
  if (!ini.exists) {
    cachedReads.erase(path);
    return nullptr;
  }
  auto view = std::make_shared<const ReadView>(readViewOf(ini));
  const bool settled = hasSettled(stamp, clock) && keepsExactTimes(encodedPath);
  cachedReads.insert_or_assign(path, CachedRead{encodedPath, stamp, settled, view});
  return view;
}

// The range [first, end) of the lines that belong to a section, the header excluded.
struct SectionRange {
  size_t header = 0, first = 0, end = 0;
  bool found = false;
};

SectionRange findSection(const IniFile& ini, std::vector<QString>& texts, const QString& name) {
  texts.clear();
  texts.reserve(ini.lines.size());
  for (const Line& line : ini.lines) texts.push_back(decode(line.bytes, ini.encoding));
  SectionRange range;
  for (size_t i = 0; i < texts.size(); ++i) {
    auto section = sectionOf(texts[i]);
    if (!section) continue;
    if (range.found) {
      range.end = i;
      return range;
    }
    if (sameName(*section, trimmed(name))) {
      range = {i, i + 1, texts.size(), true};
    }
  }
  return range;
}

QString cleanValue(QStringView raw) {
  QStringView v = trimmed(raw);
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
    v = v.mid(1, v.size() - 2);
  qsizetype nul = v.indexOf(QChar(u'\0'));
  if (nul >= 0) v = v.left(nul);
  if (v.size() > kIniValueMaxLength) {
    qsizetype cut = kIniValueMaxLength;
    if (v[cut - 1].isHighSurrogate()) --cut;
    v = v.left(cut);
  }
  return v.toString();
}

bool hasLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(u'\0'));
}

bool writableKey(const QString& key) {
  QStringView k = trimmed(key);
  return !k.isEmpty() && !hasLineBreak(key) && !key.contains(u'=') && !k.startsWith(u'[') &&
         !k.startsWith(u';');
}

bool canWriteFile(const QString& path, bool exists) {
  QFileInfo info(path);
  if (exists) return info.isWritable();
  QFileInfo folder(info.absolutePath());
  return folder.isDir() && folder.isWritable();
}

}  // namespace

std::optional<QString> iniReadIfReadable(const QString& file, const QString& section, const QString& key,
                                         const QString& defaultValue) {
  const std::shared_ptr<const ReadView> view = readView(file);
  if (!view) return std::nullopt;
  for (const ReadSection& s : *view) {
    if (!sameName(s.name, trimmed(section))) continue;
    for (const KeyLine& line : s.keys)
      if (sameName(line.key, trimmed(key))) return cleanValue(line.value);
    return defaultValue;
  }
  return defaultValue;
}

QString iniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue) {
  return iniReadIfReadable(file, section, key, defaultValue).value_or(defaultValue);
}

bool iniWrite(const QString& file, const QString& section, const QString& key,
              const QString& value) {
  if (!writableKey(key) || hasLineBreak(value) || hasLineBreak(section) || section.contains(u']'))
    return false;
  IniFile ini = load(file);
  if (!canWriteFile(file, ini.exists)) return false;

  auto encodedLine = encode(key + u'=' + value, ini.encoding);
  if (!encodedLine) return false;
  Line newLine{*encodedLine, ini.newline};

  std::vector<QString> texts;
  SectionRange range = findSection(ini, texts, section);
  if (range.found) {
    size_t insertAt = range.first;
    for (size_t i = range.first; i < range.end; ++i) {
      auto line = keyOf(texts[i]);
      if (line && sameName(line->key, trimmed(key))) {
        ini.lines[i].bytes = newLine.bytes;
        return save(file, ini);
      }
      if (!trimmed(texts[i]).isEmpty()) insertAt = i + 1;
    }
    if (insertAt == ini.lines.size() && !ini.lines.empty() && ini.lines.back().end.isEmpty())
      terminateLastLine(ini);
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
    return save(file, ini);
  }

  auto header = encode(u'[' + section + u']', ini.encoding);
  if (!header) return false;
  if (!ini.lines.empty() && ini.lines.back().end.isEmpty()) {
    if (ini.lines.back().bytes.isEmpty()) ini.lines.pop_back();
    else terminateLastLine(ini);
  }
  ini.lines.push_back({*header, ini.newline});
  ini.lines.push_back(newLine);
  return save(file, ini);
}

bool iniDeleteSection(const QString& file, const QString& section) {
  IniFile ini = load(file);
  if (!ini.exists || !canWriteFile(file, true)) return false;
  std::vector<QString> texts;
  SectionRange range = findSection(ini, texts, section);
  if (!range.found) return false;
  ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                  ini.lines.begin() + static_cast<std::ptrdiff_t>(range.end));
  return save(file, ini);
}

}  // namespace os
