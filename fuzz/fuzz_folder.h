#pragma once
// The temporary folder a fuzz target keeps its files in, removed when the run ends.

#include <QString>

namespace fuzzing {

// The folder, made at the first call.
const QString& folder();
QString fileInFolder(const QString& name);

}  // namespace fuzzing
