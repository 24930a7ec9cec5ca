#include "platform/mouse.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <mutex>
#include <queue>
#include <thread>

#include "platform/clock.h"
#include "platform/window.h"

namespace platform {
namespace {

// A dialog reads the buttons several times in handling one press, and its double-click timer looks
// every 20 ms. So each change is shown to it for this many reads, a breather apart.
constexpr int dialog_reads = 12;

// The driver's own position: mouse_x and mouse_y stand still while something is being drawn.
Mouse live_mouse() {
    return {_mouse_x, _mouse_y, mouse_b};
}

// Filled by Allegro's input thread, emptied by the main one, looked at by Allegro's timer.
class ButtonQueue {
public:
    void record(Mouse mouse) {
        const std::lock_guard lock(mutex);
        const Mouse& last = pending.empty() ? shown : pending.back();
        if (mouse.buttons != last.buttons) pending.push(mouse);
    }

    // Moves on to the next change, once the last has been read often enough.
    void read(int least_reads) {
        const std::lock_guard lock(mutex);
        if (reads < least_reads) {
            ++reads;
        } else if (pending.empty()) {
            shown.x = live_mouse().x;
            shown.y = live_mouse().y;
        } else {
            shown = pending.front();
            pending.pop();
            reads = 1;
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
};

ButtonQueue queue;
const std::thread::id main_thread = std::this_thread::get_id();
void (*dialog_task)(bool closing) = nullptr;

// Some of the library's loops spin on this, so it takes the breather for them.
int buttons_for_dialogs() {
    if (std::this_thread::get_id() == main_thread) {
        const bool closing = take_close_request();
        if (dialog_task) dialog_task(closing);
        idle();
        queue.read(dialog_reads);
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
    queue.read(0);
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

void on_dialog_poll(void (*task)(bool closing)) {
    dialog_task = task;
}

}  // namespace platform
