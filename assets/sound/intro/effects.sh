# shellcheck shell=sh
# The game's greeting and its leave-taking, both in D like the first music.

# choir AT DB LENGTH HZ: a soft held note.
choir() { swell "$1" "$2" $(($3 / 3)) $(($3 * 2 / 3)) triangle "$4" tremolo 4.5 12; }

# A harp opens the curtain, and a horn calls over C, then D major. It is over
# before the five seconds of the title picture.
title() {
    notes string 0 -6 2400 70 147 220 294 330 440 587
    notes horn 600 1 380 300 294 440
    notes string 1200 -7 1600 35 131 196 330
    notes horn 1200 1 300 200 523 494 392
    horn 1850 2 1900 440
    notes horn 1850 -5 1900 0 294 370
    notes string 1850 -6 3600 45 73 147 220 370 587
    notes choir 1700 -14 2800 0 147 220 370 587
    notes glass 2450 -15 1800 140 880 1175 1319 1760
    finish 4700 75
}

# The harp comes down, and stops on a chord that asks a question.
farewell() {
    notes string 0 0 1300 150 740 587 440
    notes string 500 -3 2400 40 220 330 494
    finish 1900 65
}
