/*
 * Chooses the configuration file that Allegro reads, and finds files and keys relative to it or to
 * the program. The search records the program's path, which beside_program needs, so it must run
 * first.
 */
#include "platform/configuration.h"

#include <allegro.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

std::string program;

std::string beside(const std::string& path, const char* name) {
    // Only the last part of the path is replaced: "/opt/allegro" gives "/opt/allegro.cfg", while
    // "/opt/allegro/" looks inside that folder.
    return std::filesystem::path(path).replace_filename(name);
}

// A program started through PATH is not told its folder.
std::string locate(const char* program_path) {
    if (program_path && std::strchr(program_path, '/')) return program_path;
    char path[path_size];
    get_executable_name(path, sizeof path);
    return path;
}

}  // namespace

void find_configuration(const char* program_path) {
    program = locate(program_path);
    std::vector<std::string> landmarks = {program};
    if (const char* path = std::getenv("ALLEGRO")) landmarks.emplace_back(path);
    for (const std::string& landmark : landmarks) {
        // Both names are tried at one landmark before the next, so "sound.cfg" beside the program
        // wins over "allegro.cfg" beside ALLEGRO.
        for (const char* name : {"allegro.cfg", "sound.cfg"}) {
            const std::string candidate = beside(landmark, name);
            if (is_file(candidate)) return set_config_file(candidate.c_str());
        }
    }
    clear_configuration();
}

void clear_configuration() {
    set_config_data("", 0);
}

std::string beside_program(const char* name) {
    return beside(program, name);
}

const char* section_holding(const char* section, const char* key) {
    return get_config_string(nullptr, key, nullptr) ? nullptr : section;
}

}  // namespace platform
