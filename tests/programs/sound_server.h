// A private sound server of the kind that the machine has, PulseAudio or else PipeWire. Its one
// output, "out", leads nowhere: it knows of no sound card.
#pragma once

#include <list>

#include "tests/programs/process.h"
#include "tests/support/scratch.h"

class SoundServer {
public:
    // The variables must make `home` both the home and the runtime folder.
    SoundServer(const Scratch& home, const Process::Words& variables, int rate);

    // What that command prints, or nothing if it fails.
    std::optional<std::string> pactl(Process::Words arguments) const;
    void signal(int number) const;

private:
    void start(const Process::Words& command);
    void start_pipewire(int rate);

    const Scratch& home;
    Process::Words variables;
    std::list<Process> daemons;
};
