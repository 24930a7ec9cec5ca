#!/bin/sh
# Usage: patches.sh OUTPUT.dat REVOICE INSTRUMENTS.txt FREEPATS_DIR TUNE.mid...
# Packs the instruments that the tunes call for, and the piano, for DIGMID.
set -eu
export LC_ALL=C

output=$1
revoice=$2
instruments=$3
freepats=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# add_bank FOLDER OFFSET: revoices our instruments from one folder of freepats,
# and prints their lines of the index, numbered as their files plus OFFSET.
add_bank() {
    grep "^$1/" "$instruments" | while read -r file voicing; do
        name=${file#*/}
        # shellcheck disable=SC2086 # one argument for each column
        "$revoice" "$freepats/$file.pat" "$name.pat" $voicing || {
            echo "$instruments: cannot use $file" >&2
            exit 1
        }
        echo "$((1${name%%_*} - 1000 + $2)) $name" # the 1 keeps 008 from being octal
    done
}

# The index counts programs from 1, and drums by their note.
{
    add_bank Tone_000 1
    echo "129-256 begin_multipatch default blank"
    add_bank Drum_000 0
    echo "end_multipatch"
} >default.cfg

# A missing instrument is a mere warning to pat2dat, and a silent voice to us.
pat2dat patches.dat default.cfg "$@" >log
if grep -E 'Error|Warning' log >&2; then
    echo "$instruments lacks an instrument of the tunes" >&2
    exit 1
fi

# Only the names are kept: dates and paths would differ at each build.
dat -s1 patches.dat >log
mv patches.dat "$output"
