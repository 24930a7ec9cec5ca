/* The data built into the setup program, ready before main() runs. */
#pragma once

#include <allegro.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Indexes into setup_data. */
enum {
    SETUP_PALETTE, /* RGB[PAL_SIZE] */
    SETUP_TUNE,    /* MIDI */
    SETUP_SAMPLE   /* SAMPLE */
};

extern DATAFILE setup_data[];

#ifdef __cplusplus
}
#endif
