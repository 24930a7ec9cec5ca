/*
 * Notes the time at which each key goes down, so that a poll still sees a tap that is already
 * over. The times are atomic because the callback and the polls may run on different threads.
 */
#include "platform/keyboard.h"

#include <allegro.h>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds an_instant{150};
constexpr int released = 0x80;

std::atomic<Clock::time_point> pressed_at[KEY_MAX];

}  // namespace

void start_keyboard() {
    install_keyboard();
    keyboard_lowlevel_callback = [](int event) {
        if (!(event & released) && event < KEY_MAX) pressed_at[event] = Clock::now();
    };
}

bool key_is_down(int scancode) {
    // Taking the time also clears it, so a tap counts once.
    const bool tapped = Clock::now() - pressed_at[scancode].exchange({}) < an_instant;
    return tapped || key[scancode];
}

}  // namespace platform
