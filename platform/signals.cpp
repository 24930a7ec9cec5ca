/*
 * Installs signal handlers, and can hold an interruption back until the program is ready. The
 * deferring handler only stores the number, and serve_interruption later raises that signal again.
 */
#include "platform/signals.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<int> interruption = 0;

}  // namespace

void catch_signals(std::initializer_list<int> numbers, void (*handler)(int)) {
    for (const int number : numbers) {
        struct sigaction action = {};
        sigaction(number, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = handler;
        action.sa_flags = SA_RESTART | SA_NODEFER;  // a handler can obey its own signal at once
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, nullptr);
    }
}

void obey_signal(int number) {
    // The default action comes back first, or the raise would call the handler again.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void defer_interruptions() {
    catch_signals({SIGINT, SIGTERM, SIGHUP}, [](int number) { interruption = number; });
}

void serve_interruption(bool (*tidy_up)()) {
    // Taking the number clears it, so a refusal by tidy_up drops the signal.
    const int number = interruption.exchange(0);
    if (number != 0 && tidy_up()) obey_signal(number);
}

}  // namespace platform
