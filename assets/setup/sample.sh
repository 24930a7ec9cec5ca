# shellcheck shell=sh disable=SC2154 # effect.sh sets $work and $output
# The test sample: a round of eight chimes, in the words of ../sound/tools/synth.sh.

LOOP=26920s # at 8000 Hz: eight steps of 421 ms

sample() {
    notes marimba 0 0 2200 421 392 587 494 659 587 784 659 494
    notes string 0 -6 3600 1682 196 262
    mix "$work/round.wav" rate 8000 pad 0 $LOOP

    # What rings on after the end is laid over the start, so the loop has no seam.
    run_sox "$work/round.wav" "$work/tail.wav" trim $LOOP
    run_sox -m "$work/round.wav" "$work/tail.wav" "$output" trim 0 $LOOP gain -n -2
}
