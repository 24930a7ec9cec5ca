// A recording of all that a SoundServer plays.
#pragma once

#include "tests/programs/process.h"
#include "tests/support/scratch.h"

// The peak of each channel, from 0 to 1.
struct Level {
    double left = 0;
    double right = 0;
};

class Recorder {
public:
    Recorder(const Scratch& home, const Process::Words& variables, int rate);

    // Waits for that much more to be recorded, and measures it.
    Level listen(double seconds) const;

    // A point of the recording; and what came between it and `seconds` from now.
    std::size_t mark() const;
    Level since(std::size_t start, double seconds) const;

private:
    std::string path;
    int rate;
    std::optional<Process> recording;
};
