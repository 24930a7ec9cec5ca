#include "platform/mouse.h"

#include <allegro.h>

#include <chrono>
#include <mutex>
#include <queue>
#include <thread>

#include "platform/clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A dialog reads the buttons several times in handling one press, and its double-click timer looks
// every 20 ms. Each change is shown to it for this long.
constexpr int dialog_reads = 4;
constexpr auto dialog_time = 45ms;

Mouse live_mouse() {
    return {mouse_x, mouse_y, mouse_b};
}

// Filled by Allegro's input thread, emptied by the main one, looked at by Allegro's timer.
class ButtonQueue {
public:
    void record(Mouse mouse) {
        const std::lock_guard lock(mutex);
        if (mouse.buttons != (pending.empty() ? shown : pending.back()).buttons) {
            pending.push(mouse);
        }
    }

    // Moves on to the next change, provided that the last has been shown enough.
    void read(int least_reads, Clock::duration least_time) {
        const std::lock_guard lock(mutex);
        if (reads < least_reads) {
            ++reads;
        } else if (pending.empty()) {
            shown = {mouse_x, mouse_y, shown.buttons};
        } else if (Clock::now() - since >= least_time) {
            shown = pending.front();
            pending.pop();
            reads = 1;
            since = Clock::now();
        }
    }

    Mouse current() {
        const std::lock_guard lock(mutex);
        return shown;
    }

    void forget() {
        const std::lock_guard lock(mutex);
        pending = {};
        shown = live_mouse();
    }

private:
    std::mutex mutex;
    std::queue<Mouse> pending;
    Mouse shown{};
    int reads = 0;
    Clock::time_point since;
};

ButtonQueue queue;
const std::thread::id main_thread = std::this_thread::get_id();
void (*dialog_task)() = nullptr;

// Some of the library's loops spin on this, so it takes the breather for them.
int buttons_for_dialogs() {
    if (std::this_thread::get_id() == main_thread) {
        if (dialog_task) dialog_task();
        idle();
        queue.read(dialog_reads, dialog_time);
    }
    return queue.current().buttons;
}

}  // namespace

int start_mouse() {
    const int buttons = install_mouse();
    mouse_callback = [](int /*flags*/) { queue.record(live_mouse()); };
    gui_mouse_b = buttons_for_dialogs;
    gui_mouse_x = [] { return queue.current().x; };
    gui_mouse_y = [] { return queue.current().y; };
    return buttons;
}

Mouse poll_mouse() {
    queue.read(0, 0ms);
    return queue.current();
}

Mouse last_mouse() {
    return queue.current();
}

Mouse wait_for_release() {
    for (;; idle()) {
        const Mouse mouse = poll_mouse();
        if (mouse.buttons == 0) return mouse;
    }
}

void forget_clicks() {
    queue.forget();
}

void on_dialog_poll(void (*task)()) {
    dialog_task = task;
}

}  // namespace platform
