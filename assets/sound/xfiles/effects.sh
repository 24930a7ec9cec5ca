# shellcheck shell=sh
# Glass and cold instruments under a wide sky, tuned to the music's E.

# buzz AT DB LENGTH HZ: a square wave, roughened by the mains.
buzz() { swell "$1" "$2" 15 "$3" square "$4" gain -6 lowpass 1200 tremolo 50 60; }

# A soft blip on the radar, and its faint return.
move() {
    glass 0 0 360 659
    tone 0 -4 200 330
    tone 110 -14 260 988
    finish 450 45
}

# A beam strikes, and its target dissolves.
capture() {
    swell 0 0 6 260 sine 1500/160
    swell 0 -6 6 300 sine 2100/240
    tone 150 -2 500 165
    swell 90 -7 40 380 whitenoise gain -6 bandpass 1800 1o tremolo 37 90
    finish 750 55
}

# Access denied: a falling tritone.
error() {
    notes buzz 0 0 190 200 233 165
    finish 540 25
}

# A light climbs the sky and hovers.
promotion() {
    swell 0 -7 420 250 sine 165/1319 tremolo 16 60
    notes glass 80 -3 900 85 494 659 831 932 1245
    swell 450 -7 120 700 sine 1319 tremolo 9 70
    swell 450 -12 120 700 sine 1976 tremolo 7 70
    finish 1500 75
}

# The machines run down.
end() {
    notes glass 0 -2 1600 260 988 740 523 330
    swell 0 -7 300 1700 triangle 330:82
    swell 0 -11 300 1700 triangle 334:84
    finish 2400 75
}
