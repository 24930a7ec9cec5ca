#pragma once

// Entries of the built-in palette.
enum color : int {
    black = 0,
    dark_blue = 1,
    light_yellow = 2,
    dark_grey = 5,
    grey = 8,
    white = 255
};
