#!/bin/sh
# Usage: effect.sh OUTPUT RECIPES.sh
# Renders one effect: for "move.wav", the function `move` of the recipes.
set -eu
export LC_ALL=C

output=$1
recipes=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source-path=SCRIPTDIR source=synth.sh
. "$(dirname "$0")/synth.sh"
# shellcheck source=/dev/null
. "$recipes"

name=$(basename "$output")
"${name%.*}"
