# shellcheck shell=sh
# Water, wood and small creatures in the open air, tuned to the music's G.

# chirp AT DB LENGTH GLIDE
chirp() { swell "$1" "$2" 12 "$3" sine "$4"; }

# croak AT DB LENGTH GLIDE
croak() {
    swell "$1" "$2" 30 "$3" square "$4" \
        highpass -1 200 gain -12 equalizer 620 2q 9 lowpass 1300 tremolo 32 75 gain 6
}

# A drop falls into a hollow bamboo.
move() {
    marimba 0 -2 260 392
    burst 0 -10 25 1300
    swell 8 -2 6 75 sine 520/940
    swell 125 -15 5 55 sine 800/1300
    finish 340 20
}

# A branch cracks, drops, and shakes the leaves.
capture() {
    notes burst 0 3 45 28 2600 1700 3100
    notes wood 0 -4 90 28 784 587 880
    wood 110 -1 480 247
    tone 135 -8 400 392
    swell 90 -3 50 380 whitenoise gain -6 bandpass 2600 1.2o tremolo 23 65
    finish 620 25
}

# A frog objects.
error() {
    notes croak 0 0 220 250 208:175 175:139
    finish 600 15
}

# A run up the marimba startles a bird into song.
promotion() {
    notes marimba 0 0 900 75 392 494 587 784 988
    notes chirp 400 -6 60 95 1976/2637 1976/2637 2349/3136
    chirp 720 -5 220 3136/2349
    finish 1300 40
}

# Wooden chimes settle in the last of the breeze.
end() {
    notes marimba 0 -2 1200 170 988 784 659 587 440
    notes marimba 900 -1 2000 25 196 392 494
    swell 0 -14 700 1300 pinknoise bandpass 800 2o
    finish 2300 45
}
