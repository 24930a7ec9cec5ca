#include "platform/sound_output.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int driver_id = AL_ID('Q', 'A', 'L', 'S');
constexpr int channels = 2;
constexpr std::chrono::microseconds block_time = 10ms;
constexpr std::chrono::microseconds latency = 80ms;

int mixing_rate = 0;
snd_pcm_t* device = nullptr;
std::jthread pump;

int block_frames() {
    return static_cast<int>(mixing_rate * block_time / 1s);
}

// The device paces the loop by blocking. The pause is for those that never do, such as "null".
void feed_device(const std::stop_token& stop) {
    const auto frames = static_cast<std::size_t>(block_frames());
    std::vector<std::int16_t> block(channels * frames);
    while (!stop.stop_requested()) {
        _mix_some_samples(reinterpret_cast<std::uintptr_t>(block.data()), 0, TRUE);
        const auto written = static_cast<int>(snd_pcm_writei(device, block.data(), frames));
        if (written < 0 && snd_pcm_recover(device, written, 1) < 0) return;
        std::this_thread::sleep_for(block_time / 2);
    }
}

// Opened without blocking, or a device that another program holds would keep us waiting.
bool open_device() {
    if (snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return false;
    }
    const bool ready =
        snd_pcm_nonblock(device, 0) == 0 &&
        snd_pcm_set_params(device, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, channels,
                           static_cast<unsigned>(mixing_rate), 1, latency.count()) == 0;
    if (!ready) snd_pcm_close(device);
    return ready;
}

int start(int /*input*/, int voices) {
    if (!open_device()) return -1;
    digi_driver->voices = voices;
    if (_mixer_init(channels * block_frames(), mixing_rate, TRUE, TRUE, &digi_driver->voices) !=
        0) {
        snd_pcm_close(device);
        return -1;
    }
    pump = std::jthread(feed_device);
    return 0;
}

void stop(int /*input*/) {
    pump = {};  // waits for the thread to end
    _mixer_exit();
    snd_pcm_close(device);
}

void leave_voices_to_the_mixer(DIGI_DRIVER& driver) {
    driver.max_voices = MIXER_MAX_SFX;
    driver.def_voices = MIXER_DEF_SFX;
    driver.init_voice = _mixer_init_voice;
    driver.release_voice = _mixer_release_voice;
    driver.start_voice = _mixer_start_voice;
    driver.stop_voice = _mixer_stop_voice;
    driver.loop_voice = _mixer_loop_voice;
    driver.get_position = _mixer_get_position;
    driver.set_position = _mixer_set_position;
    driver.get_volume = _mixer_get_volume;
    driver.set_volume = _mixer_set_volume;
    driver.ramp_volume = _mixer_ramp_volume;
    driver.stop_volume_ramp = _mixer_stop_volume_ramp;
    driver.get_frequency = _mixer_get_frequency;
    driver.set_frequency = _mixer_set_frequency;
    driver.sweep_frequency = _mixer_sweep_frequency;
    driver.stop_frequency_sweep = _mixer_stop_frequency_sweep;
    driver.get_pan = _mixer_get_pan;
    driver.set_pan = _mixer_set_pan;
    driver.sweep_pan = _mixer_sweep_pan;
    driver.stop_pan_sweep = _mixer_stop_pan_sweep;
}

_DRIVER_INFO* list_drivers() {
    static DIGI_DRIVER driver = [] {
        DIGI_DRIVER made{};
        made.id = driver_id;
        made.name = made.desc = made.ascii_name = "ALSA";
        made.detect = [](int input) -> int { return !input; };
        made.init = start;
        made.exit = stop;
        leave_voices_to_the_mixer(made);
        return made;
    }();
    static _DRIVER_INFO list[] = {{driver_id, &driver, TRUE}, {}};
    return list;
}

// ALSA would write a complaint on the console for every device that it tries.
void ignore_complaint(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

int sound_output_driver(int rate) {
    snd_lib_error_set_handler(ignore_complaint);
    system_driver->digi_drivers = list_drivers;
    mixing_rate = rate;
    return driver_id;
}

}  // namespace platform
