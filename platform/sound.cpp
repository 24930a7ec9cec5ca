#include "platform/sound.h"

#include <allegro.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/configuration.h"
#include "platform/data_file.h"
#include "platform/files.h"
#include "platform/sound_output.h"

namespace platform {
namespace {

constexpr int effect_voices = 8;
constexpr int music_voices = 24;
constexpr int full_volume = 255;

SoundSettings settled;

SoundSettings read_settings() {
    override_config_data("", 0);  // forget the last translation
    const auto number = [](const char* name, int fallback) {
        return get_config_int(section_holding("sound", name), name, fallback);
    };
    const auto port = [](const char* name) {
        return get_config_hex(section_holding("sound", name), name, -1);
    };
    return {.digi_card = number("digi_card", detect_card),
            .midi_card = number("midi_card", detect_card),
            .flip_pan = number("flip_pan", 0),
            .sb_port = port("sb_port"),
            .sb_dma = number("sb_dma", -1),
            .sb_irq = number("sb_irq", -1),
            .sb_freq = number("sb_freq", SoundSettings{}.sb_freq),
            .fm_port = port("fm_port"),
            .mpu_port = port("mpu_port")};
}

bool is_synthesiser(int midi_card) {
    return midi_card >= opl_autodetect && midi_card <= opl3;
}

// One of the Sound Blaster's four rates, no faster than the card can go.
int mixing_rate(const SoundSettings& settings) {
    const int asked = settings.sb_freq;
    const bool is_early_card = settings.digi_card == sb_10 || settings.digi_card == sb_15;
    if (asked < 15000) return 11906;
    if (asked < 20000 || is_early_card) return 16129;
    if (asked < 40000 || settings.digi_card == sb_pro) return 22727;
    return 45454;
}

// Absolute, because Allegro would look for a bare name everywhere but in the current folder.
std::string instruments_path() {
    constexpr const char* name = "patches.dat";
    std::error_code ignored;
    return std::filesystem::absolute(is_file(name) ? name : beside_program(name), ignored);
}

// Lays the settings over the configuration in Allegro 4.4's terms. The file is not touched.
void translate(const SoundSettings& settings) {
    set_config_int("sound", "quality", 2);
    set_config_int("sound", "flip_pan", settings.flip_pan != 0);
    set_config_string("sound", "patches", instruments_path().c_str());
}

// Allegro falls back on its silent drivers and calls that a success.
bool open_drivers(int digi, int midi) {
    reserve_voices(digi == DIGI_NONE ? -1 : effect_voices, midi == MIDI_DIGMID ? music_voices : -1);
    set_volume_per_voice(0);  // our sounds are levelled so that their sum does not clip
    const bool opened = ::install_sound(digi, midi, nullptr) == 0 && digi_driver->id == digi &&
                        midi_driver->id == midi;
    if (!opened) remove_sound();
    return opened;
}

// Allegro leaves "patches.dat" open each time that it loads instruments. With all of them loaded
// now, it no longer does so for every tune.
bool open_synthesiser(int output) {
    if (!is_whole_data_file(instruments_path().c_str())) return false;
    if (!open_drivers(output, MIDI_DIGMID)) return false;
    const bool loaded = load_midi_patches() == 0;
    if (!loaded) remove_sound();
    return loaded;
}

// The synthesiser needs the sound output, even when the effects are off.
bool open_cards(const SoundSettings& settings) {
    const int output = sound_output_driver(mixing_rate(settings));
    if (is_synthesiser(settings.midi_card)) return open_synthesiser(output);
    return open_drivers(settings.digi_card == no_digi ? DIGI_NONE : output,
                        settings.midi_card == no_midi ? MIDI_NONE : MIDI_ALSA);
}

// A card to be detected is the best there is, or failing that none.
std::optional<SoundSettings> open_best_cards(SoundSettings settings) {
    const int digi = settings.digi_card;
    const int midi = settings.midi_card;
    const int best_digi = digi == detect_card || digi == sb_autodetect ? sb_16 : digi;
    const int best_midi = midi == detect_card || midi == opl_autodetect ? opl3 : midi;
    const int least_digi = digi == detect_card ? no_digi : best_digi;
    const int least_midi = midi == detect_card ? no_midi : best_midi;
    for (const auto& [digi_card, midi_card] :
         {std::pair{best_digi, best_midi}, std::pair{best_digi, least_midi},
          std::pair{least_digi, least_midi}}) {
        settings.digi_card = digi_card;
        settings.midi_card = midi_card;
        if (open_cards(settings)) return settings;
    }
    return std::nullopt;
}

// A card that is there reports its rate, and its usual resources where none were set.
SoundSettings as_the_cards_report(SoundSettings settings) {
    const auto fill = [](int& value, int usual) { value = value == -1 ? usual : value; };
    if (settings.digi_card != no_digi) {
        settings.sb_freq = mixing_rate(settings);
        fill(settings.sb_port, 0x220);
        fill(settings.sb_dma, 1);
        fill(settings.sb_irq, 7);
    }
    if (is_synthesiser(settings.midi_card)) fill(settings.fm_port, 0x388);
    if (settings.midi_card == mpu_401) fill(settings.mpu_port, 0x330);
    return settings;
}

bool has_sound_output() {
    const bool found = open_cards({.digi_card = sb_16});
    remove_sound();
    return found;
}

const char* what_is_missing(const SoundSettings& asked) {
    const bool needs_output = asked.digi_card > no_digi || is_synthesiser(asked.midi_card);
    if (needs_output && !has_sound_output()) return "This computer has no working sound output";
    if (is_synthesiser(asked.midi_card)) return "The instruments in patches.dat cannot be loaded";
    return "This computer has no MIDI port";
}

SoundStart fail(const char* reason) {
    std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "%s", reason);
    return SoundStart::failed;
}

}  // namespace

SoundStart install_sound() {
    settled = {};
    const SoundSettings asked = read_settings();
    if (asked.digi_card < detect_card || asked.digi_card >= digi_card_count ||
        asked.midi_card < detect_card || asked.midi_card >= midi_card_count) {
        return fail("The configuration names an unknown card");
    }
    translate(asked);
    const auto opened = open_best_cards(asked);
    if (!opened) return fail(what_is_missing(asked));

    settled = as_the_cards_report(*opened);
    const bool is_silent = settled.digi_card == no_digi && settled.midi_card == no_midi;
    const bool was_detecting = asked.digi_card == detect_card || asked.midi_card == detect_card;
    return is_silent && was_detecting ? SoundStart::nothing_detected : SoundStart::started;
}

const SoundSettings& sound_settings() {
    return settled;
}

// A driver's `name` stays empty in Allegro 4.4.
const char* digi_driver_name() {
    return settled.digi_card == no_digi ? "No sound" : digi_driver->ascii_name;
}

const char* midi_driver_name() {
    return settled.midi_card == no_midi ? "No sound" : midi_driver->ascii_name;
}

void play_effect(const SAMPLE* sample, int volume, int pan, bool loop) {
    constexpr int own_pitch = 1000;
    if (settled.digi_card != no_digi) play_sample(sample, volume, pan, own_pitch, loop);
}

void set_music_volume(int volume) {
    set_volume(full_volume, volume);
}

}  // namespace platform
