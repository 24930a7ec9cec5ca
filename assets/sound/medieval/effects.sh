# shellcheck shell=sh
# Oak, steel and bronze in a stone hall, tuned to the music's D.

# An oak piece rocks on the board and slides on its felt.
move() {
    wood 0 0 340 294
    wood 28 -5 340 440
    burst 0 0 35 1500
    swell 30 -13 60 170 pinknoise bandpass 900 1.5o
    finish 420 35
}

# A blade glances off a shield, then strikes it.
capture() {
    steel 0 -12 220 988
    burst 0 0 50 2800
    steel 85 -6 900 880
    burst 85 2 90 2200
    wood 85 0 260 196
    finish 800 50
}

# A crumhorn grumbles two falling notes.
error() {
    swell 0 0 20 170 square 156 0 0 30 gain -6 lowpass 1100
    swell 170 0 20 330 square 147 0 0 30 gain -6 lowpass 900
    finish 620 30
}

# The heralds' call.
promotion() {
    notes horn 0 -1 130 115 294 440 392 440
    horn 460 0 800 587
    horn 460 -5 800 440
    horn 460 -7 800 294
    finish 1500 65
}

# The tower bell tolls twice.
end() {
    notes bell 0 0 3000 650 440 294
    finish 2500 65
}
