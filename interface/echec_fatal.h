#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Ends the program with status 1. Exit handlers close the window and restore the console.
[[noreturn]] inline void Echec_fatal(std::FILE* Flux, const std::string& Message) {
    std::fprintf(Flux, "%s\n", Message.c_str());
    std::exit(EXIT_FAILURE);
}
