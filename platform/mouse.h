// A mouse that loses no click. Under X11 a press and its release can arrive together, and polling
// Allegro's variables would see neither; so every change of the buttons is queued and played back.
#pragma once

namespace platform {

struct Mouse {
    int x;
    int y;
    int buttons;
};

// Allegro's install_mouse, with its dialogs reading the queue too: the number of buttons, or -1.
int start_mouse();

// The next change of the buttons and where it happened, or else the mouse as it is now.
Mouse poll_mouse();

// What the last poll gave.
Mouse last_mouse();

// Polls until no button is down, and gives the mouse as it was then.
Mouse wait_for_release();

// Drops the queue. To be called after a stretch without polling, so that no old click fires.
void forget_clicks();

// A function for Allegro's dialogs to call each time that they poll; null for none. It is told
// whether the window's close button has just been pressed: a dialog never keeps that for later.
void on_dialog_poll(void (*task)(bool closing));

}  // namespace platform
