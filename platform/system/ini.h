#pragma once
// Private-profile INI files, with the rules the host's own settings code relies on:
// sections and keys match without regard to case and the first match wins; a read drops the
// blanks around a value and one pair of enclosing quotes and cuts it to 255 characters; a
// missing file, section or key gives the default unchanged. A write changes only the line of
// its key (or adds it), keeps the file's encoding and line ends, and never creates a folder.

#include <QString>

namespace os {

inline constexpr int kIniValueMaxLength = 255;

QString iniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue);

// False when nothing was written: a missing folder, a read-only file, or a text that would
// write other keys (a line break anywhere, "=" in the key, a key beginning with "[" or ";",
// "]" in the section name), a value that the file's code page cannot hold, or a change after
// which a CP1252 file would be valid UTF-8 and read in it (what was written and every other
// key read as before, or nothing is written).
bool iniWrite(const QString& file, const QString& section, const QString& key,
              const QString& value);

// Removes the section with all its keys; false when there was nothing to remove, or when the
// rest of a CP1252 file would read as UTF-8.
bool iniDeleteSection(const QString& file, const QString& section);

}  // namespace os
