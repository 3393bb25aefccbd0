#pragma once
// Captions carry their access key as an "&" before its letter; a list or a cell that shows a
// caption as plain text must leave the mark out.

#include <QString>
#include <QStringView>

namespace values {

// The caption as a list shows it: each "&" that marks the next letter dropped, "&&" a plain
// "&" ("Behörden und &Urkunden" gives "Behörden und Urkunden").
QString withoutAccessKeyMarks(QStringView caption);

}  // namespace values
