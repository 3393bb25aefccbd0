#pragma once
// Private-profile INI files, with the rules the host's own settings code relies on:
// sections and keys match without regard to case and the first match wins; a read drops the
// blanks around a value and one pair of enclosing quotes and cuts it to 255 characters; a
// missing file, section or key gives the default unchanged. A write changes only the line of
// its key (or adds it), keeps the file's encoding and line ends, and never creates a folder.
//
// A file's encoding is told from its bytes: CP1252 when they are no valid UTF-8, else UTF-8
// (a new file is UTF-8). A write into a CP1252 file after which its bytes would be valid
// UTF-8 puts a comment line before the first section that holds a byte no UTF-8 has, so the
// file stays CP1252: what was written reads back as written, and every other key as before.

#include <QString>

#include <optional>

namespace os {

inline constexpr int kIniValueMaxLength = 255;

QString iniRead(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue);
// As iniRead, but nothing when the file cannot be read, so that the caller may look for it
// under another name.
std::optional<QString> iniReadIfReadable(const QString& file, const QString& section, const QString& key,
                                         const QString& defaultValue);

// False when nothing was written: a missing folder, a read-only file, a text that would
// write other keys (a line break anywhere, "=" in the key, a key beginning with "[" or ";",
// "]" in the section name), or a value that the file's code page cannot hold.
bool iniWrite(const QString& file, const QString& section, const QString& key,
              const QString& value);

// Removes the section with all its keys; false when there was nothing to remove.
bool iniDeleteSection(const QString& file, const QString& section);

}  // namespace os
