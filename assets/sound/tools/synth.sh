# shellcheck shell=sh disable=SC2154 # effect.sh sets $work and $output
# The vocabulary of the recipes. A recipe lays sounds on a time line, then calls
# `finish`. Every sound takes its start (AT) and its level (DB) first.
#
# Times are whole milliseconds; RING is the time to fall by 60 dB. Pitches are
# hertz. A sine may glide, as in 400/800; other waves must be written 400:800, or
# sox garbles them on the way down.

RATE=44100
LOUDNESS=-17 # dB RMS at the loudest moment, the same for all effects
CEILING=-5   # dB peak, which leaves the rest of the scale to the music
layers=100

# No dither, and the same noise at each run.
run_sox() { sox -R -D -V1 "$@"; }

samples() { echo "$(($1 * RATE / 1000))s"; }

# layer AT DB SOX_EFFECT...
layer() {
    layers=$((layers + 1))
    layer_start=$(samples "$1") layer_gain=$(($2 - 24))
    shift 2
    run_sox -r $RATE -c 1 -n -b 32 "$work/layer$layers.wav" "$@" gain $layer_gain pad "$layer_start"
}

# decay AT DB RING WAVE...: a sox wave that starts at once and dies away.
decay() {
    decay_at=$1 decay_db=$2 decay_length=$(samples $(($3 * 5 / 3))) # `fade l` spans 100 dB
    shift 3
    layer "$decay_at" "$decay_db" synth "$decay_length" "$@" \
        fade l 0 "$decay_length" "$decay_length" fade h 0.002
}

# swell AT DB RISE FALL WAVE...: a sox wave that comes and goes smoothly.
swell() {
    swell_at=$1 swell_db=$2 swell_rise=$(samples "$3") swell_fall=$(samples "$4")
    swell_length=$(samples $(($3 + $4 + 1)))
    shift 4
    layer "$swell_at" "$swell_db" synth "$swell_length" "$@" \
        fade h "$swell_rise" "$swell_length" "$swell_fall"
}

# tone AT DB RING HZ
tone() { decay "$1" "$2" "$3" sine "$4"; }

# burst AT DB RING HZ: noise in the octave around HZ.
burst() { decay "$1" "$2" "$3" whitenoise gain -6 bandpass "$4" 1o; }

# strike AT DB RING HZ MODE...: a struck body. A mode is PITCH:DB:RING, relative
# to the sound's own; pitch and ring are percentages.
strike() {
    strike_at=$1 strike_db=$2 strike_ring=$3 strike_hz=$4
    shift 4
    for mode; do
        mode_db=${mode#*:}
        tone "$strike_at" $((strike_db + ${mode_db%:*})) $((strike_ring * ${mode##*:} / 100)) \
            $((strike_hz * ${mode%%:*}))e-2
    done
}

# Instruments, all called with AT DB RING HZ.
wood() { strike "$@" 100:0:100 158:-5:70 231:-6:55 342:-9:40 497:-13:28; }
marimba() { strike "$@" 100:0:100 200:-20:60 398:-12:30; }
glass() { strike "$@" 100:0:100 101:-12:100 232:-14:50 425:-24:25; }
steel() { strike "$@" 100:0:100 147:-2:85 209:-1:75 256:-4:65 313:-5:55 389:-8:45 471:-11:35; }
bell() { strike "$@" 50:-7:100 100:0:80 119:-9:55 150:-14:45 200:-3:55 301:-10:35 408:-16:22; }
string() { strike "$@" 100:0:100 200:-4:75 300:-9:55 400:-13:42 501:-18:32 602:-23:25; }

# horn AT DB LENGTH HZ
horn() { swell "$1" "$2" 35 "$3" sawtooth "$4" gain -4 lowpass $(($4 * 3)); }

# notes INSTRUMENT AT DB RING STEP HZ...: one note every STEP milliseconds.
notes() {
    instrument=$1 note_at=$2 note_db=$3 note_ring=$4 note_step=$5
    shift 5
    for note_hz; do
        "$instrument" "$note_at" "$note_db" "$note_ring" "$note_hz"
        note_at=$((note_at + note_step))
    done
}

# mix FILE SOX_EFFECT...: sums the layers. The game mixes at rates as low as
# 11906 Hz, where anything above 5 kHz would alias.
mix() {
    mix_file=$1
    shift
    run_sox -m "$work"/layer*.wav "$mix_file" highpass 50 sinc -t 1000 -4800 gain -n -12 "$@"
}

# measure NAME SOX_EFFECT...: one figure of sox's `stats` on the mix.
measure() {
    figure=$1
    shift
    run_sox "$work/mix.wav" -n "$@" stats 2>&1 | sed -n "s/^$figure *//p"
}

# finish LENGTH ROOM: mixes, adds ROOM percent of reverberation, fades out the
# last third, and writes the effect at the common loudness.
finish() {
    mix "$work/mix.wav" pad 0 5 reverb "$2" 60 "$2" 0 8 -4 \
        fade h 0.001 "$(samples "$1")" "$(samples $(($1 / 3)))"
    peak=$(measure 'Pk lev dB')
    loudness=$(measure 'RMS Pk dB' pad 0.5 0.5 highpass -1 150) # the ear discounts the bass
    gain=$(awk "BEGIN {
        wanted = $LOUDNESS - ($loudness)
        allowed = $CEILING - ($peak)
        print (wanted < allowed ? wanted : allowed)
        exit (wanted > allowed + 3)
    }") || {
        echo "$output: too spiky or too deep to be as loud as the other effects" >&2
        exit 1
    }
    run_sox "$work/mix.wav" -b 16 -e signed -t wavpcm "$output" gain "$gain"
}
