/*
 * Writes the dialog's choices and typed texts, one key to a line, but refuses when the old
 * configuration could not be read, since it could then not be put back.
 */
#include "setup/config.h"

#include <sstream>

#include "platform/files.h"
#include "setup/backup.h"
#include "setup/dialog.h"
#include "setup/state.h"

namespace {

// No section line, and the texts as they were typed. An empty value stands for the key's default.
std::string config_text() {
    // With SB Midi, the Midi port is written as sb_port in place of the digital card's.
    const bool is_sb_midi = sel_midi_card == platform::sb_midi;
    std::ostringstream text;
    // The Midi port goes under fm_port or mpu_port and the other key stays empty: an FM port of
    // 388 gives "fm_port = 388" and no value for mpu_port.
    text << "digi_card = " << sel_digi_card << '\n'
         << "midi_card = " << sel_midi_card << '\n'
         << "flip_pan = " << flip_stereo_selected() << '\n'
         << "sb_port = " << (is_sb_midi ? midi_port_text : sb_port_text) << '\n'
         << "sb_dma = " << sb_dma_text << '\n'
         << "sb_irq = " << sb_irq_text << '\n'
         << "sb_freq = " << sb_freq_text << '\n'
         << "fm_port = " << (midi_port_is_fm ? midi_port_text : "") << '\n'
         << "mpu_port = " << (midi_port_is_fm ? "" : midi_port_text) << '\n';
    return text.str();
}

}  // namespace

bool save_config() {
    if (config_can_be_restored() &&
        platform::replace_bytes(config_name, config_permissions, config_text())) {
        return true;
    }
    tell("Cannot write sound.cfg!", "Check its permissions and the free disk space.");
    return false;
}
