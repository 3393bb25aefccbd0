#include "platform/forms/termination.h"

#include "platform/forms/form.h"
#include "platform/forms/program.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace forms {
namespace {

// The handler may do next to nothing: it writes a byte that wakes the event loop.
int wakeUp[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
}

// How often a request that met a long operation looks again whether it is over.
constexpr int kRetryMilliseconds = 100;

void unloadEveryForm() {
  const QList<Form*> forms = Forms();
  for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
    // Nothing closes under a long operation: the request waits until the operation is over.
    if ((*form)->Busy()) {
      QTimer::singleShot(kRetryMilliseconds, QCoreApplication::instance(), [] { dispatch(unloadEveryForm); });
      return;
    }
    if (!Unload(**form, Form::kAppTaskManager)) return;
  }
}

}  // namespace

void endOnTerminationRequest() {
  if (wakeUp[0] >= 0 || ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char bytes[16];
    while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    dispatch(unloadEveryForm);
  });
  struct sigaction action = {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace forms
