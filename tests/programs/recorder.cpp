/*
 * Records a sound server's output with parec and measures its peaks from the file while it grows.
 * Positions count frames of four bytes, a 16-bit sample for each channel.
 */
#include "tests/programs/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

struct Frame {
    std::int16_t left;
    std::int16_t right;
};

}  // namespace

Recorder::Recorder(const Scratch& home, const Process::Words& variables, int server_rate)
    : path(home.path("recording")), rate(server_rate) {
    // The file must exist before mark asks for its size, which may be sooner than the child opens
    // it.
    home.write("recording", "");
    recording.emplace(
        Process::Words{"parec", "--device=out.monitor", "--raw", "--format=s16ne", "--channels=2",
                       "--latency-msec=30", "--rate=" + std::to_string(rate)},
        variables, home.path(), path);
    // Returns once sound data is really arriving: at a rate of 44100, after 4410 frames.
    listen(0.1);
}

Level Recorder::listen(double seconds) const {
    return since(mark(), seconds);
}

std::size_t Recorder::mark() const {
    return std::filesystem::file_size(path) / sizeof(Frame);
}

Level Recorder::since(std::size_t start, double seconds) const {
    // Counted from now, so an earlier start makes the measured stretch longer than `seconds`.
    const std::size_t end = mark() + static_cast<std::size_t>(seconds * rate);
    EXPECT_TRUE(eventually([&] { return mark() >= end; })) << "the recording has stopped";
    std::vector<Frame> frames(end - start);
    std::ifstream(path, std::ios::binary)
        .seekg(static_cast<std::streamoff>(start * sizeof(Frame)))
        .read(reinterpret_cast<char*>(frames.data()),
              static_cast<std::streamsize>(frames.size() * sizeof(Frame)));
    Level level;
    for (const Frame frame : frames) {
        // The lowest sample, -32768, gives exactly 1.
        level.left = std::max(level.left, std::abs(frame.left) / 32768.0);
        level.right = std::max(level.right, std::abs(frame.right) / 32768.0);
    }
    return level;
}
