// Other programs, and waiting for what they do.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls until the condition holds. False if a generous time passes first.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A child process, ended with its owner.
class Process {
public:
    using Words = std::vector<std::string>;

    // The child sees only PATH and the variables given. Its two output streams go to the files
    // named.
    Process(const Words& command, const Words& variables, const std::string& folder,
            const std::string& output = "/dev/null", const std::string& errors = "/dev/null");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Waits for the end: the exit status, or minus the fatal signal. Nothing if it does not come.
    std::optional<int> status();
    void signal(int number) const;
    long resident_kib() const;
    long open_files() const;

private:
    pid_t id;
    std::optional<int> result;
};
