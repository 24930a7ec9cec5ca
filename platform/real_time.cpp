/*
 * Returns each wait unchanged, so pauses, frames and alarms keep their length.
 */
#include "platform/clock.h"

std::chrono::microseconds platform::real_time(std::chrono::microseconds wait) {
    return wait;
}
