// Writing the sound configuration, the one thing that passes from this program to the game.
#pragma once

constexpr const char* config_name = "sound.cfg";
constexpr unsigned config_permissions = 0664;

// Replaces the file with the dialog's settings, wholly or not at all. A failure is told in an
// alert.
[[nodiscard]] bool save_config();
