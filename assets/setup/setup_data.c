#include "setup_data.h"

#include <allegro/internal/aintern.h>

enum { SAMPLE_RATE = 8000, SAMPLE_LENGTH = 26920, SAMPLE_HEADER_SIZE = 8 };

/* The other entries are black. */
static PALETTE palette = {
    [0] = {0, 0, 0, 0},      /* alert text */
    [1] = {0, 0, 32, 0},     /* screen background */
    [2] = {63, 63, 32, 0},   /* alert background */
    [5] = {20, 20, 20, 0},   /* buttons and lists */
    [8] = {33, 33, 33, 0},   /* frames, labels, edit fields and greyed items */
    [255] = {63, 63, 63, 0}, /* text and frame lines */
};

/* Made from tune.abc. */
extern MIDI setup_tune;

/* Made from sample.sh. */
static unsigned char waveform[] = {
#include "sample.inc"
};
_Static_assert(sizeof waveform == SAMPLE_LENGTH, "sample.sh must fill the loop exactly");

static SAMPLE sample = {
    .bits = 8,
    .stereo = FALSE,
    .freq = SAMPLE_RATE,
    .priority = 255,
    .len = SAMPLE_LENGTH,
    .loop_start = 0,
    .loop_end = SAMPLE_LENGTH,
    .data = waveform,
};

DATAFILE setup_data[] = {
    [SETUP_PALETTE] = {palette, DAT_PALETTE, sizeof palette, NULL},
    [SETUP_TUNE] = {&setup_tune, DAT_MIDI, sizeof setup_tune, NULL},
    [SETUP_SAMPLE] = {&sample, DAT_SAMPLE, SAMPLE_HEADER_SIZE + SAMPLE_LENGTH, NULL},
    {NULL, DAT_END, 0, NULL},
};

__attribute__((constructor)) static void construct_setup_data(void) {
    _construct_datafile(setup_data);
}
