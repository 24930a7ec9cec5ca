// The DOS text screen, on the terminal. Texts are UTF-8. When the standard output is no terminal
// it gets plain lines, each once the cursor has left it.
#pragma once

#include <string_view>

namespace platform {

enum class TextColor { light_blue = 9, light_green = 10, light_red = 12, yellow = 14 };

void clrscr();
// Columns and rows count from 1.
void gotoxy(int column, int row);
void textcolor(TextColor color);
void cprintf(std::string_view text);
// On DOS this chose what bit 7 of a colour meant. No colour of ours has it.
inline void blinkvideo() {}

// The cursor comes back by itself however the program ends, signals included, and on Ctrl-Z.
void hide_cursor();
void show_cursor();

// Takes back the signals that end a program. Allegro claims them when it starts, and its handler
// shuts the library down in mid-call, which can hang.
void restore_console_on_signals();

}  // namespace platform
