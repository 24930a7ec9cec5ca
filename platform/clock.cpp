#include "platform/clock.h"

#include <sys/time.h>

#include <csignal>
#include <thread>

namespace platform {

using namespace std::chrono_literals;

void sleep(std::chrono::microseconds wait) {
    std::this_thread::sleep_for(real_time(wait));
}

// Frames keep to a schedule, so one that comes late does not delay the rest. After a gap the
// schedule starts afresh.
void vsync() {
    static std::chrono::steady_clock::time_point next_frame;
    const auto period = real_time(1'000'000us / 60);
    const auto now = std::chrono::steady_clock::now();
    if (now > next_frame + 3 * period) next_frame = now;
    next_frame += period;
    std::this_thread::sleep_until(next_frame);
}

void idle() {
    std::this_thread::sleep_for(4ms);
}

void on_alarm(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, nullptr);
}

void alarm(std::chrono::microseconds wait) {
    const auto delay = real_time(wait);
    itimerval timer{};
    timer.it_value.tv_sec = delay / 1s;
    timer.it_value.tv_usec = (delay % 1s).count();
    setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace platform
