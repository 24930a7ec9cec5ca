/*
 * Runs a program as a child with its own environment, folder and output files, and waits for it
 * within a time limit. The constructor returns right after the fork, so a command that cannot be
 * run shows only later, as exit status 127.
 */
#include "tests/programs/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::vector<char*> pointers_to(const Process::Words& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

void redirect(int stream, const std::string& path) {
    // The copy that dup2 makes is not closed on exec, while the descriptor from open is.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0600), stream);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 45s;
    for (; !condition(); std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

Process::Process(const Words& command, const Words& variables, const std::string& folder,
                 const std::string& output, const std::string& errors)
    : id(fork()) {
    if (id < 0) std::abort();
    if (id > 0) return;
    // Ends the child even if the tests die without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Whatever started the tests may be ignoring these.
    for (const int number : {SIGINT, SIGHUP, SIGTSTP}) std::signal(number, SIG_DFL);
    Words environment = variables;
    environment.push_back(std::string("PATH=") + std::getenv("PATH"));
    // Done before chdir, so that a relative path counts from the folder of the tests.
    redirect(STDOUT_FILENO, output);
    redirect(STDERR_FILENO, errors);
    if (chdir(folder.c_str()) == 0) {
        execvpe(command[0].c_str(), pointers_to(command).data(), pointers_to(environment).data());
    }
    _exit(127);
}

Process::~Process() {
    // The child has been reaped, and its number may by now belong to another process.
    if (result) return;
    signal(SIGTERM);
    signal(SIGCONT);  // in case it was stopped
    if (!status()) signal(SIGKILL);
}

std::optional<int> Process::status() {
    int report = 0;
    // A child can be reaped only once, so the result is kept for later calls. Death by SIGINT,
    // signal 2, gives -2.
    if (!result && eventually([&] { return waitpid(id, &report, WNOHANG) == id; })) {
        result = WIFEXITED(report) ? WEXITSTATUS(report) : -WTERMSIG(report);
    }
    return result;
}

void Process::signal(int number) const {
    kill(id, number);
}

long Process::resident_kib() const {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/" + std::to_string(id) + "/statm") >> size >> resident;
    // The file counts in pages: 256 pages of 4096 bytes are 1024 KiB.
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

long Process::open_files() const {
    const std::string handles = "/proc/" + std::to_string(id) + "/fd";
    return std::distance(std::filesystem::directory_iterator(handles), {});
}
