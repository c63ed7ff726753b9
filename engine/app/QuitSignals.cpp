/*
 * Records a quit signal in a flag that Pending hands to the main loop. Install must open the spare
 * input before it sets the handlers, since OnSignal may run at once and only tests the descriptor.
 */
#include "engine/app/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace eng::QuitSignals {

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t pending = 0;
int nullInput = -1;

// Only async-signal-safe calls here.
void OnSignal(int signal) {
    pending = signal;
    if (nullInput >= 0) ::dup2(nullInput, STDIN_FILENO);
}

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns, and the loop sees the request
    sigaction(signal, &action, nullptr);
}
}  // namespace

void Install(bool releaseInput) {
    // The test keeps a repeated Install from opening a second descriptor.
    if (releaseInput && nullInput < 0) nullInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    for (int s : kQuitSignals)
        SetAction(s, OnSignal);
    SetAction(SIGXFSZ, SIG_IGN);
}

void Restore() {
    // Handlers go first, so none can use the descriptor closed below.
    for (int s : kQuitSignals)
        SetAction(s, SIG_DFL);
    SetAction(SIGXFSZ, SIG_DFL);
    pending = 0;
    if (nullInput >= 0) ::close(nullInput);
    nullInput = -1;
}

int Pending() {
    return pending;
}

}  // namespace eng::QuitSignals
