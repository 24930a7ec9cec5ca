# shellcheck shell=sh disable=SC2154
# The vocabulary of the recipes.

# chime SECONDS HERTZ
chime() {
    sox -R -D -n -r 44100 -b 16 -c 1 "$output" synth "$1" sine "$2" fade h 0.005 "$1" "$1" gain -6
}
