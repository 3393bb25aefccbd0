#pragma once
// Checks that a file cannot be written must not run as root, who writes anywhere: as root the
// check runs in a forked child that has become the user "nobody".

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// The check's result (0 for success): run here, or as root in the unprivileged child, which
// must be able to read `reachable`. Empty, with the reason in *skipped, where no unprivileged
// child can run it.
std::optional<int> runUnprivileged(const std::function<int()>& check, const QString& reachable, std::string* skipped);

}  // namespace testing_support
