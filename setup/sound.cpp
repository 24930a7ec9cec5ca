/*
 * Starts and stops Allegro's sound and copies the settings it settled on into the dialog's
 * buffers. Both buttons' functions stop the sound, change the configuration and start again, in
 * that order, because the drivers read their settings when they are installed. sound_on records
 * whether there is anything to remove.
 */
#include "setup/sound.h"

#include <allegro.h>

#include "assets/setup/setup_data.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "setup/backup.h"
#include "setup/config.h"
#include "setup/dialog.h"
#include "setup/state.h"

namespace {

bool sound_on = false;

void stop_sound() {
    if (sound_on) remove_sound();
    sound_on = false;
}

void get_sound_settings() {
    const platform::SoundSettings& settings = platform::sound_settings();
    select_digi_card(settings.digi_card);
    // This also sets midi_port_is_fm, which the next line reads to pick the port, so the order
    // matters.
    select_midi_card(settings.midi_card);
    const int midi_port = midi_port_is_fm ? settings.fm_port : settings.mpu_port;
    // Ports are shown in hexadecimal without a prefix: 544 becomes "220". Frequency, DMA and IRQ
    // are decimal.
    std::snprintf(midi_port_text, sizeof midi_port_text, "%x", static_cast<unsigned>(midi_port));
    std::snprintf(sb_port_text, sizeof sb_port_text, "%x", static_cast<unsigned>(settings.sb_port));
    std::snprintf(sb_freq_text, sizeof sb_freq_text, "%d", settings.sb_freq);
    std::snprintf(sb_dma_text, sizeof sb_dma_text, "%d", settings.sb_dma);
    std::snprintf(sb_irq_text, sizeof sb_irq_text, "%d", settings.sb_irq);
    if (settings.flip_pan != 0) select_flip_stereo();
}

void test_channel(int pan, const char* message) {
    const auto* sample = static_cast<SAMPLE*>(setup_data[SETUP_SAMPLE].dat);
    platform::play_effect(sample, 255, pan, true);
    // The alert holds the function here until it is answered, so the sample can be heard before it
    // is stopped.
    tell(message);
    stop_sample(sample);
}

void test_music() {
    play_midi(static_cast<MIDI*>(setup_data[SETUP_TUNE].dat), TRUE);
    tell("Playing Midi");
    stop_midi();
}

}  // namespace

bool start_sound() {
    sound_on = platform::install_sound() != platform::SoundStart::failed;
    if (sound_on) get_sound_settings();
    return sound_on;
}

void autodetect() {
    stop_sound();
    // The file is deleted only if it can be restored. The settings in memory are cleared in either
    // case, so that the start does not use them.
    if (config_can_be_restored()) platform::remove_file(config_name);
    platform::clear_configuration();
    if (!start_sound()) tell("Cannot autodetect!", allegro_error);
}

void test_settings() {
    stop_sound();
    // Without a saved file there is nothing to test, and sound stays off.
    if (!save_config()) return;
    set_config_file(config_name);
    if (!start_sound()) return tell("Sound Initialization Failed!", allegro_error);
    // Pan runs from 0 on the left to 255 on the right, with 128 in the middle.
    test_channel(0, "Playing left channel");
    test_channel(255, "Playing right channel");
    test_channel(128, "Playing center channel");
    test_music();
}
