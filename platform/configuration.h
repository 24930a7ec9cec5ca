// The configuration as the DOS library found and read it. Allegro 4.4 neither looks for "sound.cfg"
// nor shows a section the keys that stand before the first section line.
#pragma once

#include <string>

namespace platform {

// Makes the first of these that exists Allegro's configuration, or else an empty one: "allegro.cfg"
// then "sound.cfg" beside the program, then the same beside the path in the variable ALLEGRO.
// Call it first, once Allegro has started.
void find_configuration(const char* program_path);

void clear_configuration();

// The path of a file in the program's folder.
std::string beside_program(const char* name);

// The section in which Allegro's reader finds a key of `section`: none if it stands before them
// all.
const char* section_holding(const char* section, const char* key);

}  // namespace platform
