// The signals that end or suspend a program.
#pragma once

#include <initializer_list>

namespace platform {

// A signal that is being ignored, as under nohup, stays so. Safe in a handler.
void catch_signals(std::initializer_list<int> numbers, void (*handler)(int));

// Stops catching the signal and lets it take its course. Safe in a handler.
void obey_signal(int number);

// From now on Ctrl-C, SIGTERM and SIGHUP wait for serve_interruption.
void defer_interruptions();

// If one of those has come, calls `tidy_up` and then, unless that gives false, ends the program.
void serve_interruption(bool (*tidy_up)());

}  // namespace platform
