/*
 * Reads a mount table in the /proc/self/mounts layout into pairs of mount point and file-system
 * type, turning the table's octal escapes in the mount point back into characters. It can then
 * sort out kernel file systems by their type name, and find the mount holding a path by the
 * longest mount point that ends at a path separator. The functions share no state. mountHolding
 * returns a pointer into the vector it is given, so that vector must outlive the result.
 */
#include "platform/system/mounts.h"

#include <QFile>
#include <array>

using namespace Qt::StringLiterals;

namespace os {
namespace {

// The table writes a blank, tab, line break or backslash in a name as three octal digits.
QString unescape(QByteArrayView field) {
  QByteArray bytes;
  bytes.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    // An escape needs the backslash and three more characters. A backslash with fewer left, or one
    // not followed by octal digits, is copied as it stands. For example, "\040" gives byte 32, a
    // blank.
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool octal = false;
      const int value = field.sliced(i + 1, 3).toByteArray().toInt(&octal, 8);
      if (octal) {
        bytes += char(value);
        i += 3;
        continue;
      }
    }
    bytes += field[i];
  }
  return QFile::decodeName(bytes);
}

constexpr std::array kKernelFileSystems{
    u"proc", u"sysfs", u"devtmpfs", u"devpts", u"cgroup", u"cgroup2", u"securityfs",
    u"debugfs", u"tracefs", u"pstore", u"bpf", u"mqueue", u"hugetlbfs", u"configfs",
    u"fusectl", u"binfmt_misc", u"autofs", u"efivarfs", u"rpc_pipefs", u"nsfs", u"selinuxfs"};

}  // namespace

std::optional<std::vector<Mount>> readMountTable(const QString& tableFile) {
  QFile file(tableFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<Mount> mounts;
  // The kernel's table reports a size of 0, so it is read to its end rather than by size.
  for (const QByteArray& line : file.readAll().split('\n')) {
    // simplified() folds runs of blanks and tabs into one blank. The fields are device, mount
    // point and type. A line with fewer than three fields, such as the empty piece after the final
    // line break, is skipped.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 3) continue;
    mounts.push_back(Mount{unescape(fields[1]), QString::fromLatin1(fields[2])});
  }
  return mounts;
}

bool holdsUserFiles(const Mount& mount) {
  for (const char16_t* kernel : kKernelFileSystems)
    if (mount.type == QStringView(kernel)) return false;
  return true;
}

const Mount* mountHolding(const std::vector<Mount>& mounts, const QString& path) {
  const Mount* best = nullptr;
  for (const Mount& mount : mounts) {
    const QString& point = mount.mountPoint;
    // "/" holds every path. Any other mount point holds only itself and the paths that continue it
    // with "/", so "/mnt/a" does not hold "/mnt/ab".
    const bool holds = point == u"/"_s || path == point ||
                       (path.startsWith(point) && path.size() > point.size() &&
                        path[point.size()] == u'/');
    // With ">=", a later entry of the same length wins, so the mount last laid over a mount point
    // is the one chosen. For "/home/x", "/home" beats "/".
    if (holds && (!best || point.size() >= best->mountPoint.size())) best = &mount;
  }
  return best;
}

}  // namespace os
