// Waiting, without burning the processor.
#pragma once

#include <chrono>

namespace platform {

// How long a wait really lasts: just that long, unless a test links its own definition.
std::chrono::microseconds real_time(std::chrono::microseconds wait);

void sleep(std::chrono::microseconds wait);

// Waits for the next of the 60 frames a second of a 640x480 display.
void vsync();

// The breather that every polling loop takes between two polls.
void idle();

// After `wait`, a signal calls the handler once. A wait of zero cancels the alarm.
void on_alarm(void (*handler)(int));
void alarm(std::chrono::microseconds wait);

}  // namespace platform
