#!/bin/sh
# Usage: tune.sh OUTPUT.mid SCORE.abc
# Turns a score into a MIDI file that loops on the beat.
set -eu
export LC_ALL=C

output=$1
score=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi succeeds whatever it finds, yet one short bar shifts a voice for good.
abc2midi "$score" -o "$work/raw.mid" >"$work/log"
if grep -E 'Error|time units|notes long' "$work/log" >&2; then
    echo "$score: the score has faults" >&2
    exit 1
fi

midicsv "$work/raw.mid" "$work/raw.csv"
awk -f "$(dirname "$0")/loop.awk" "$work/raw.csv" >"$work/loop.csv"
csvmidi -z "$work/loop.csv" "$output"
