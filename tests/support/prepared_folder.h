#pragma once
// A folder that every test of a test executable starts from, laid out once and shared by the
// executable's processes (ctest runs each test in a process of its own). Tests copy it and
// work on the copy; the folder itself is never changed.

#include <QString>
#include <functional>

namespace testing_support {

// The folder of that name beside the executable, laid out by `fill` (given the folder to fill)
// by whichever process asks first, while the others wait. A rebuilt executable lays it out
// afresh. An error thrown by `fill` reaches the caller and leaves no folder behind.
QString preparedFolder(const QString& name, const std::function<void(const QString& folder)>& fill);

}  // namespace testing_support
