// The host's sound output, as an Allegro driver: the library's mixer feeding ALSA from a thread.
//
// Allegro's own ALSA driver reports success and stays silent through PulseAudio unless its
// fragments last about 90 ms. A note can only start with a fragment, so the music would then limp.
#pragma once

namespace platform {

// The driver's id for Allegro's install_sound, which will open it in stereo at this rate.
// Starting and stopping take a few seconds at most. A device that does not answer counts as absent.
int sound_output_driver(int rate);

}  // namespace platform
