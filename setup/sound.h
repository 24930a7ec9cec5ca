// Detecting the cards and trying the settings, through the same sound start as the game's.
#pragma once

// Starts sound from Allegro's configuration and shows what it settled on in the dialog.
// After a failure the dialog is unchanged and allegro_error says why.
bool start_sound();

// Deletes the configuration and starts sound without one.
void autodetect();

// Writes the configuration, starts sound from it, and plays the sample thrice and the tune.
void test_settings();
