#pragma once
// A request from outside to end the program (SIGTERM, SIGINT, SIGHUP) takes the way a close of
// its windows takes: once control is back in the event loop, each loaded form, the last loaded
// first, is asked to unload as the desktop's task manager asks. The program then closes what it
// has open and ends as it ends itself. During a long operation the request waits until the
// operation is over; a form that refuses to unload keeps the program running.

namespace forms {

// Installs the signal handlers; called once, when the program's application object exists.
void endOnTerminationRequest();

}  // namespace forms
