/*
 * Runs a check, or a whole test, with the rights of the user "nobody" when this process is root,
 * and as itself otherwise. The check path forks only when running as root. The test path always
 * forks and re-executes this binary filtered to one test. Each forked child first drops its
 * groups, then its group, then its user, and confirms it can reach the files it needs. The parent
 * waits and turns the child's reserved exit codes into a skip reason. The re-executed binary
 * recognises itself through an environment variable read by isUnprivilegedRunOf.
 */
#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

// These exit codes are how the child reports its own failures. waitFor turns the first two into a
// skip, so a check that itself returns 77 or 78 is read as a skip too. kCannotStart is not mapped
// and comes back as a plain status.
constexpr int kCannotChangeUser = 77;
constexpr int kOutOfReach = 78;
constexpr int kCannotStart = 79;

// Names the test that a run started by runTestUnprivileged is for.
constexpr const char* kRunOf = "TESTING_UNPRIVILEGED_TEST";

QByteArray testName(const char* suite, const char* name) { return QByteArray(suite) + '.' + name; }

// Becomes the user, when one is given; false when that fails.
bool becomeUser(const passwd* user) {
  // A null user happens only when the process is not root, and the child then runs as the current
  // user.
  if (!user) return true;
  // Supplementary groups and the group are changed first, because they can no longer be changed
  // once setuid has given up root.
  return ::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 && ::setuid(user->pw_uid) == 0;
}

// The status of the child, or empty with the reason in *skipped.
std::optional<int> waitFor(pid_t child, std::string* skipped) {
  int status = 0;
  // A wait interrupted by a signal is retried. Any other failure, or a child that did not exit
  // normally (for example one killed by a signal), gives -1, which callers read as a failed check.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status)) return -1;
  switch (WEXITSTATUS(status)) {
    case kCannotChangeUser: *skipped = "cannot change to an unprivileged user here"; return std::nullopt;
    case kOutOfReach: *skipped = "the test's files are out of the unprivileged user's reach"; return std::nullopt;
    default: return WEXITSTATUS(status);
  }
}

}  // namespace

std::optional<int> runUnprivileged(const std::function<int()>& check, const QString& reachable, std::string* skipped) {
  // Without root the check already lacks root's rights, so it runs in this process with no fork.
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
    if (!becomeUser(nobody)) ::_exit(kCannotChangeUser);
    // This runs after setuid, so access() tests the path as nobody. An unreadable path gives exit
    // code 78 and the run is skipped.
    if (::access(QFile::encodeName(reachable).constData(), R_OK) != 0) ::_exit(kOutOfReach);
    ::_exit(check());
  }
  return waitFor(child, skipped);
}

bool isUnprivilegedRunOf(const char* suite, const char* name) {
  const char* run = std::getenv(kRunOf);
  return run && testName(suite, name) == run;
}

std::optional<int> runTestUnprivileged(const char* suite, const char* name, const QString& reachable,
                                       std::string* skipped) {
  const passwd* nobody = nullptr;
  if (::geteuid() == 0) {
    nobody = ::getpwnam("nobody");
    if (!nobody) {
      *skipped = "no unprivileged user to run as";
      return std::nullopt;
    }
  }
  // Folders of the run's own: the ones of this process may be out of its reach.
  QTemporaryDir temporary;
  // The QTemporaryDir removes the folder when this function returns, which is after the child has
  // been waited for.
  const QByteArray temporaryFolder = QFile::encodeName(temporary.path());
  const QByteArray runtimeFolder = temporaryFolder + "/runtime";
  // As root, both folders are handed over to nobody. The temporary folder is made for its owner
  // only, and the runtime folder is 0700, so the child could not use them otherwise.
  if (!temporary.isValid() || ::mkdir(runtimeFolder.constData(), 0700) != 0 ||
      (nobody && (::chown(temporaryFolder.constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
                  ::chown(runtimeFolder.constData(), nobody->pw_uid, nobody->pw_gid) != 0))) {
    *skipped = "cannot prepare the unprivileged run's folders";
    return std::nullopt;
  }

  // Everything the child needs is made before the fork: after it, only system calls.
  const QByteArray executable = QFile::encodeName(QCoreApplication::applicationFilePath());
  const QByteArray reach = QFile::encodeName(reachable);
  const QByteArray filter = "--gtest_filter=" + testName(suite, name);
  // The run's own three variables come first. Inherited copies of them are dropped below, so each
  // name appears once in the child's environment.
  std::vector<QByteArray> variables{QByteArray(kRunOf) + '=' + testName(suite, name), "TMPDIR=" + temporaryFolder,
                                    "XDG_RUNTIME_DIR=" + runtimeFolder};
  for (char** entry = environ; *entry; ++entry) {
    const QByteArray variable(*entry);
    // The key keeps its '='. A variable whose name only starts with one of the three names, such
    // as TMPDIRX=1, is still kept. An entry without '=' has indexOf -1, so left(0) gives an empty
    // key and the entry is kept.
    const QByteArray key = variable.left(variable.indexOf('=') + 1);
    if (key != QByteArray(kRunOf) + '=' && key != "TMPDIR=" && key != "XDG_RUNTIME_DIR=") variables.push_back(variable);
  }
  // envp points into the buffers of variables, which stay alive and unchanged until execve.
  std::vector<char*> envp;
  for (QByteArray& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  // These are writable copies because execve takes char* arguments.
  QByteArray program = executable;
  QByteArray argument = filter;
  char* argv[] = {program.data(), argument.data(), nullptr};

  const pid_t child = ::fork();
  if (child < 0) {
    *skipped = "cannot start a child process";
    return std::nullopt;
  }
  if (child == 0) {
    if (!becomeUser(nobody)) ::_exit(kCannotChangeUser);
    // The binary must be readable and runnable by nobody. Otherwise the run counts as out of reach
    // and is skipped, not failed.
    if (::access(executable.constData(), R_OK | X_OK) != 0 || ::access(reach.constData(), R_OK) != 0)
      ::_exit(kOutOfReach);
    ::execve(program.constData(), argv, envp.data());
    ::_exit(kCannotStart);
  }
  // Any status the re-executed test binary gives comes back as it is, and 0 means the test passed.
  return waitFor(child, skipped);
}

}  // namespace testing_support
