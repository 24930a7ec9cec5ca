// Starting and stopping the interface.
#pragma once

// Starts the library and its devices with a report on the console, opens the window, and shows the
// introduction and the first ambience. Any failure but that of sound ends the program.
void Initialiser_interface(int argc, char** argv);

// Fades out, frees everything and leaves the closing text on the console.
void Fermer_interface();
