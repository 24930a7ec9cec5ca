#include "platform/console.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/signals.h"

namespace platform {
namespace {

constexpr std::string_view show_cursor_sequence = "\033[0m\033[?25h";

// What a terminal would show of the cursor's row, for output that goes to a file or a pipe.
class PlainLines {
public:
    void go_to(int new_column, int new_row) {
        while (row < new_row) end_line();
        column = static_cast<std::size_t>(new_column - 1);
    }

    void print(std::string_view text) {
        for (const char byte : text) {
            if (byte == '\n') {
                end_line();
            } else if ((byte & 0xC0) == 0x80 && column > 0) {  // the rest of a UTF-8 character
                cells[column - 1] += byte;
            } else {
                cells.resize(std::max(cells.size(), column + 1), " ");
                cells[column++] = byte;
            }
        }
    }

    void flush() {
        if (!cells.empty()) end_line();
    }

    void clear() {
        flush();
        row = 1;
    }

private:
    void end_line() {
        for (const std::string& cell : cells) std::fputs(cell.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        cells.clear();
        column = 0;
        ++row;
    }

    std::vector<std::string> cells;
    std::size_t column = 0;
    int row = 1;
};

const bool is_terminal = isatty(STDOUT_FILENO) == 1;
PlainLines plain_lines;
TextColor current_color = TextColor::light_green;

// Safe in a signal handler.
void send(std::string_view bytes) {
    if (!is_terminal) return;
    [[maybe_unused]] const auto ignored = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

int ansi_code(TextColor color) {
    switch (color) {
        case TextColor::light_blue: return 94;
        case TextColor::light_green: return 92;
        case TextColor::light_red: return 91;
        case TextColor::yellow: return 93;
    }
    return 0;
}

// Only Ctrl-Z returns. The cursor then stays, since the shell may have the terminal from now on.
void restore_and_obey(int number) {
    send(show_cursor_sequence);
    obey_signal(number);
    catch_signals({number}, restore_and_obey);
}

}  // namespace

void clrscr() {
    send("\033[2J\033[H");
    plain_lines.clear();
}

void gotoxy(int column, int row) {
    if (!is_terminal) return plain_lines.go_to(column, row);
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "\033[%d;%dH", row, column);
    send(sequence);
}

void textcolor(TextColor color) {
    current_color = color;
}

// Each text ends its own colour, so nothing else that reaches the terminal is tinted.
void cprintf(std::string_view text) {
    if (!is_terminal) return plain_lines.print(text);
    char sequence[16];
    std::snprintf(sequence, sizeof sequence, "\033[%dm", ansi_code(current_color));
    send(std::string(sequence).append(text).append("\033[0m"));
}

void hide_cursor() {
    [[maybe_unused]] static const int once = std::atexit(show_cursor);
    restore_console_on_signals();
    send("\033[?25l");
}

void show_cursor() {
    send(show_cursor_sequence);
    plain_lines.flush();
}

void restore_console_on_signals() {
    catch_signals({SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGQUIT, SIGABRT, SIGFPE, SIGILL, SIGSEGV},
                  restore_and_obey);
}

}  // namespace platform
