/*
 * Gives a test its own temporary folder and can cap the size of the files the process writes. Each
 * destructor undoes this, deleting the folder or restoring the former limit.
 */
#include "tests/support/scratch.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

Scratch::Scratch() {
    std::string pattern = fs::temp_directory_path() / "quelvane-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void Scratch::write(const std::string& name, const std::string& bytes) const {
    fs::remove(path(name));  // never write through a link to one of the built files
    std::ofstream(path(name), std::ios::binary) << bytes;
}

std::optional<std::string> Scratch::read(const std::string& name) const {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> Scratch::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root)) found.push_back(entry.path().filename());
    std::ranges::sort(found);
    return found;
}

FullDisk::FullDisk(std::size_t bytes) {
    // Past the limit, SIGXFSZ would by default end the process; once ignored, the write fails
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays as it was, so the destructor may raise the soft one again.
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
}
