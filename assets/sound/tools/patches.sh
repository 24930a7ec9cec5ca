#!/bin/sh
# Usage: patches.sh OUTPUT.dat INDEX FREEPATS_DIR TUNE.mid...
# Packs the instruments that the tunes call for, and the piano, for DIGMID.
set -eu
export LC_ALL=C

output=$1
index=$2
freepats=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# pat2dat wants the instruments beside an index named default.cfg.
sed '/^#/d; /^$/d' "$index" >"$work/default.cfg"
ln -s "$freepats"/Tone_000/*.pat "$freepats"/Drum_000/*.pat "$work"
cd "$work"

# A missing instrument is a mere warning to pat2dat, and a silent voice to us.
pat2dat patches.dat default.cfg "$@" >log
if grep -E 'Error|Warning' log >&2; then
    exit 1
fi

# Only the names are kept: dates and paths would differ at each build.
dat -s1 patches.dat >log
mv patches.dat "$output"
