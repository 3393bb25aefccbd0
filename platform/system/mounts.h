#pragma once
// The system's list of mounted file systems, in the form of /proc/self/mounts.

#include <QString>
#include <optional>
#include <vector>

namespace os {

struct Mount {
  QString mountPoint;
  QString type;  // "ext4", "iso9660", "proc", ...
};

inline constexpr const char16_t* kSystemMountTable = u"/proc/self/mounts";

// The mounts in the table's order; empty when the table cannot be read.
std::optional<std::vector<Mount>> readMountTable(const QString& tableFile);

// Whether the file system holds files of the user, as opposed to the kernel's own (proc,
// sysfs, devtmpfs, cgroup, ...).
bool holdsUserFiles(const Mount& mount);

// The mount whose mount point holds the path (the longest match); null when none does.
const Mount* mountHolding(const std::vector<Mount>& mounts, const QString& path);

}  // namespace os
