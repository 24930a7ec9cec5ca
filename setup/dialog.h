// The program's one screen.
#pragma once

// Runs the dialog until one of its two exits. False if that exit could not do its work.
bool run_main_dialog();

// The Flip Stereo check box.
bool flip_stereo_selected();
void select_flip_stereo();

// An alert with one button.
void tell(const char* first_line, const char* second_line = nullptr);
