// Held keys. As with the mouse, a quick tap can come and go between two polls.
#pragma once

namespace platform {

// Allegro's install_keyboard.
void start_keyboard();

// Whether a key (KEY_F1 and so on) is down, or went down an instant ago and has not been seen yet.
bool key_is_down(int scancode);

}  // namespace platform
