#pragma once
// Folders of the user and of the running program, existence tests, and the host's way of
// naming files: a "\" in a path from a settings file or a text is a folder separator, and a
// file the host names is found in its folder without regard to case.

#include <QString>

namespace os {

// The desktop's documents folder (XDG_DOCUMENTS_DIR), else $HOME/Documents; empty when the
// home folder is unknown.
QString documentsFolder();

// The user's configuration folder: $XDG_CONFIG_HOME, else $HOME/.config; empty when unknown.
QString configFolder();

// The folder of the running executable. Tests point it elsewhere with setProgramFolder.
QString programFolder();
void setProgramFolder(const QString& folder);  // empty restores the real one

bool fileExists(const QString& path);    // an existing file, not a folder
bool folderExists(const QString& path);  // an existing folder
// Whether both names lead to one existing file: a link, a doubled separator, "." and "..".
bool sameFile(const QString& a, const QString& b);

// "\" becomes "/"; nothing else changes.
QString hostPath(const QString& path);

// The existing file whose name matches the last part of the path without regard to case
// (the exact spelling first); empty when the folder holds no such entry.
QString findIgnoringCase(const QString& path);

}  // namespace os
