#!/bin/sh
# Packs converted pictures and fonts (in the current directory) and sounds into a data file.
#
#   pack.sh DAT_PROGRAM OBJECT_LIST SOUND_DIRECTORY OUTPUT
set -eu
dat=$1 list=$2 sounds=$3 output=$4

rm -f packing.dat
grep -v '^#' "$list" | while read -r index type file; do
    case $type in SAMP | MIDI) file=$sounds/$file ;; esac
    # dat names an object after its file, and would replace one of the same name.
    object=object$index.${file##*.}
    cp "$file" "$object"
    "$dat" packing.dat -a -n0 -c0 -s2 -t "$type" "$object" >dat.log || { cat dat.log >&2; exit 1; }
    rm "$object"
    if [ "$type" = PAL ]; then
        # dat leaves the fourth byte of each colour uninitialised. The palette now ends the file,
        # so a clean copy can take its place.
        truncate -s -1024 packing.dat
        cat palette.bin >>packing.dat
    fi
done

# Stripping the properties (-s2) removes the dates and paths, so the bytes are the same each time.
"$dat" packing.dat -n0 -s2 -c2 >dat.log || { cat dat.log >&2; exit 1; }
mkdir -p "$(dirname "$output")"
mv packing.dat "$output"
