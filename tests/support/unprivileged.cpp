#include "tests/support/unprivileged.h"

#include <QFile>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

constexpr int kCannotChangeUser = 77;
constexpr int kOutOfReach = 78;

}  // namespace

std::optional<int> runUnprivileged(const std::function<int()>& check, const QString& reachable, std::string* skipped) {
  if (::geteuid() != 0) return check();
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) {
    *skipped = "no unprivileged user to run as";
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    *skipped = "cannot start a child process";
    return std::nullopt;
  }
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
      ::_exit(kCannotChangeUser);
    if (::access(QFile::encodeName(reachable).constData(), R_OK) != 0) ::_exit(kOutOfReach);
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return -1;
  switch (WEXITSTATUS(status)) {
    case kCannotChangeUser: *skipped = "cannot change to an unprivileged user here"; return std::nullopt;
    case kOutOfReach: *skipped = "the temporary folder is out of the unprivileged user's reach"; return std::nullopt;
    default: return WEXITSTATUS(status);
  }
}

}  // namespace testing_support
