#include "platform/sound_output.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <alsa/asoundlib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int driver_id = AL_ID('Q', 'A', 'L', 'S');
constexpr int channels = 2;
constexpr std::chrono::microseconds block_time = 10ms;
constexpr std::chrono::microseconds latency = 80ms;
// How long the device may take to open or to close.
constexpr std::chrono::seconds patience = 3s;

using Frame = std::array<std::int16_t, channels>;
using Block = std::span<Frame>;

// Any call to ALSA may block for ever, on a frozen server for one. So they are all made by one
// thread, the pump, which is left behind if it gets stuck. There is never a second one.
enum class Pump { absent, opening, running };
std::atomic<Pump> pump = Pump::absent;

// Once `mixing` is false the pump keeps off Allegro, however late it wakes.
std::atomic<bool> mixing = false;
std::mutex mixer_mutex;

int mixing_rate = 0;

int block_frames(int rate) {
    return static_cast<int>(rate * block_time / 1s);
}

bool mix(Block block) {
    const std::lock_guard lock(mixer_mutex);
    if (mixing) _mix_some_samples(reinterpret_cast<std::uintptr_t>(block.data()), 0, TRUE);
    return mixing;
}

// Waits for room as long as it takes: a suspended output may resume. False if the device is lost.
bool play(snd_pcm_t* device, Block block) {
    constexpr int wait_ms = 100;
    while (mixing && !block.empty()) {
        const auto written = snd_pcm_writei(device, block.data(), block.size());
        if (written >= 0) {
            block = block.subspan(static_cast<std::size_t>(written));
        } else if (written == -EAGAIN) {
            snd_pcm_wait(device, wait_ms);
        } else if (snd_pcm_recover(device, static_cast<int>(written), 1) < 0) {
            return false;
        }
    }
    return true;
}

// The device paces the loop by filling up. The pause is for those that never do, such as "null".
void feed_device(snd_pcm_t* device, int rate) {
    std::vector<Frame> block(static_cast<std::size_t>(block_frames(rate)));
    while (mix(block) && play(device, block)) std::this_thread::sleep_for(block_time / 2);
}

void run_pump(int rate) {
    snd_pcm_t* device = nullptr;
    if (snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) {
        if (snd_pcm_set_params(device, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, channels,
                               static_cast<unsigned>(rate), 1, latency.count()) == 0) {
            pump = Pump::running;
            feed_device(device, rate);
        }
        snd_pcm_close(device);
    }
    pump = Pump::absent;
}

void wait_while_pump_is(Pump state) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (pump == state && std::chrono::steady_clock::now() < deadline) idle();
}

void stop_mixer() {
    const std::lock_guard lock(mixer_mutex);
    mixing = false;
    _mixer_exit();
}

int start(int /*input*/, int voices) {
    if (pump != Pump::absent) return -1;
    digi_driver->voices = voices;
    const int samples = channels * block_frames(mixing_rate);
    if (_mixer_init(samples, mixing_rate, TRUE, TRUE, &digi_driver->voices) != 0) return -1;
    mixing = true;
    pump = Pump::opening;
    std::thread(run_pump, mixing_rate).detach();
    wait_while_pump_is(Pump::opening);
    if (pump == Pump::running) return 0;
    stop_mixer();
    return -1;
}

void stop(int /*input*/) {
    stop_mixer();
    wait_while_pump_is(Pump::running);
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
