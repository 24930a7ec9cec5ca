/*
 * Runs a sound daemon inside the scratch home and gives it a null sink that becomes its default
 * output. The constructor asks for PulseAudio first and turns to PipeWire if that fails; from
 * there on pactl drives both kinds alike. The daemons come up in the background, so each step that
 * depends on them is retried until it succeeds.
 */
#include "tests/programs/sound_server.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void configure(const Scratch& home, const std::string& file, const std::string& text) {
    const fs::path name = ".config/" + file;
    fs::create_directories(home.path(name.parent_path()));
    home.write(name, text);
}

// WirePlumber links the streams. Left to itself it would also open the machine's own devices.
// Version 0.4 reads the first two files in place of its own, and later versions the third.
void keep_wireplumber_off_the_hardware(const Scratch& home) {
    configure(home, "wireplumber/main.lua.d/90-enable-all.lua",
              "load_module('metadata')\ndevice_defaults.enable()\n");
    configure(home, "wireplumber/bluetooth.lua.d/90-enable-all.lua", "");
    configure(home, "wireplumber/wireplumber.conf.d/no-hardware.conf",
              "wireplumber.profiles = { main = {\n"
              "  hardware.audio = disabled\n"
              "  hardware.bluetooth = disabled\n"
              "  hardware.video-capture = disabled\n"
              "} }\n");
}

}  // namespace

SoundServer::SoundServer(const Scratch& its_home, const Process::Words& its_variables, int rate)
    : home(its_home), variables(its_variables) {
    // The version query only tells whether PulseAudio can be run here; any status but 0 leads to
    // PipeWire.
    if (Process({"pulseaudio", "--version"}, variables, home.path()).status() == 0) {
        // With -n the default script is skipped, so just the module named here is loaded. The
        // server stays in the foreground, which makes the process held in daemons the one that
        // signal() reaches, and it does not quit while no client is connected.
        start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
               "--load=module-native-protocol-unix auth-anonymous=1"});
    } else {
        start_pipewire(rate);
    }
    // Loading the sink doubles as the test of readiness, since pactl fails until the server
    // answers. The retries end at the first success, so one sink is made.
    EXPECT_TRUE(eventually([&] {
        return pactl({"load-module", "module-null-sink", "sink_name=out",
                      "rate=" + std::to_string(rate)})
            .has_value();
    })) << "the sound server did not start";
    // The default is read back because the command may succeed before the change shows. The
    // newline belongs to what pactl prints.
    EXPECT_TRUE(eventually([&] {
        return pactl({"set-default-sink", "out"}) && pactl({"get-default-sink"}) == "out\n";
    })) << "the sound server has no output";
}

std::optional<std::string> SoundServer::pactl(Process::Words arguments) const {
    arguments.insert(arguments.begin(), "pactl");
    // The output goes through a file that each call reuses, and the exit status is taken before
    // that file is read.
    Process command(arguments, variables, home.path(), home.path("answer"));
    return command.status() == 0 ? home.read("answer") : std::nullopt;
}

void SoundServer::signal(int number) const {
    for (const Process& daemon : daemons) daemon.signal(number);
}

void SoundServer::start(const Process::Words& command) {
    daemons.emplace_back(command, variables, home.path());
}

// The order matters: the rate must be on disk before pipewire reads its configuration, and the
// other two daemons need the socket pipewire-0 to connect to.
void SoundServer::start_pipewire(int rate) {
    configure(home, "pipewire/pipewire.conf.d/rate.conf",
              "context.properties = { default.clock.rate = " + std::to_string(rate) + " }\n");
    keep_wireplumber_off_the_hardware(home);
    start({"pipewire"});
    ASSERT_TRUE(eventually([&] { return fs::exists(home.path("pipewire-0")); }))
        << "neither PulseAudio nor PipeWire could be started";
    start({"wireplumber"});
    start({"pipewire-pulse"});
}
