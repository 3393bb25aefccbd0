#pragma once
// Items of a sequential text file, read the way the host's BASIC "Input #" reads them:
// leading blanks are skipped; an item that begins with a double quote runs to the closing
// quote and may hold commas; any other item ends at a comma or at the end of its line.

#include <QString>
#include <QStringList>

namespace values {

// Up to `count` items of the text, in order; fewer when the text ends first.
QStringList parseSequentialItems(QStringView text, int count);

// Up to `count` items of the file (UTF-8, or CP1252 where it is not valid UTF-8); an empty
// list when the file cannot be read.
QStringList readSequentialItems(const QString& path, int count);

// The first item of the file; empty when there is none.
QString readFirstSequentialItem(const QString& path);

}  // namespace values
