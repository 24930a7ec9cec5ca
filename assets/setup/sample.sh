# shellcheck shell=sh disable=SC2154
sample() {
    sox -R -D -r 8000 -c 1 -n "$output" synth 26920s sine 400 gain -6
}
