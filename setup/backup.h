// Keeping the configuration found at start: in "sound.bak", and in memory in case that fails.
#pragma once

void back_up_config();

// False for a configuration that could not even be read, and so must be left alone.
bool config_can_be_restored();

// Puts "sound.cfg" back as it was at start, and only then drops the backup. If there was none,
// it is removed, or taken from a backup that an interrupted run has left.
[[nodiscard]] bool restore_config();

// Whether "sound.bak" holds what restore_config would put back.
bool backup_is_on_disk();

void drop_backup();
