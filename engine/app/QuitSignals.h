#pragma once

namespace eng {

// SIGTERM, SIGINT and SIGHUP (a desktop logout, a phone's kill notice, Ctrl-C, a closed terminal)
// become a request to quit that the main loop answers like a closed window, so the quit handlers
// save the progress before the process ends. SIGXFSZ is ignored: a file-size limit then fails a
// write with EFBIG, which the store reports, instead of killing the game mid-save.
namespace QuitSignals {

// With `releaseInput`, a signal also points standard input at /dev/null, so a driver blocked
// reading its next command wakes up and ends its input (whenever the signal lands).
void Install(bool releaseInput);
// Back to the default dispositions; a pending signal is forgotten.
void Restore();
// The signal that asked to quit, or 0.
int Pending();

}  // namespace QuitSignals

}  // namespace eng
