// The DOS sound cards that "sound.cfg" names, played by the host: a Sound Blaster is its sound
// output, an OPL chip is Allegro's software synthesiser, and the MIDI interfaces are its MIDI port.
#pragma once

struct SAMPLE;

namespace platform {

// The ids of "sound.cfg".
constexpr int detect_card = -1;
enum DigiCard : int { no_digi, sb_autodetect, sb_10, sb_15, sb_20, sb_pro, sb_16, digi_card_count };
enum MidiCard : int {
    no_midi,
    opl_autodetect,
    opl2,
    dual_opl2,
    opl3,
    sb_midi,
    mpu_401,
    midi_card_count
};

// Ports, DMA and IRQ are only carried along; they are -1 where there is none.
struct SoundSettings {
    int digi_card = no_digi;
    int midi_card = no_midi;
    int flip_pan = 0;
    int sb_port = -1;
    int sb_dma = -1;
    int sb_irq = -1;
    int sb_freq = 16129;
    int fm_port = -1;
    int mpu_port = -1;
};

enum class SoundStart {
    started,
    nothing_detected,  // started, but silent: detection found no card
    failed,            // a card that the configuration names is not here; see allegro_error
};

// Starts sound as Allegro's configuration says, detecting the cards that it leaves open.
// Allegro's remove_sound stops it.
SoundStart install_sound();

// What the last start settled on. The two cards are always ids of the lists above.
const SoundSettings& sound_settings();
const char* digi_driver_name();
const char* midi_driver_name();

// Plays a sample at its own pitch, unless the digital card is "None". Volume and pan are 0 to 255.
void play_effect(const SAMPLE* sample, int volume, int pan, bool loop);

// Effects have no master volume: Allegro's would turn the software synthesiser down with them.
void set_music_volume(int volume);

}  // namespace platform
