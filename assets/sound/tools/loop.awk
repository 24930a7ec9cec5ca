# Tidies the midicsv listing (track, tick, event, ...) of a file from abc2midi.
#
# abc2midi pads each track with a few ticks, and Allegro starts again only when
# the last track is over: the music would stumble at every turn. So all tracks
# are made to end on the last whole quaver.

BEGIN {
    FS = OFS = ", "
    TICKS_PER_QUARTER = 192
}

$3 == "Header" {
    quarter = $6
    $6 = TICKS_PER_QUARTER
}

# Texts are of no use, nor are the copies of controls in the tempo track.
$3 ~ /_t$/ || ($1 == 1 && $3 ~ /_c$/) { next }

$3 == "End_track" { $2 -= $2 % (quarter / 2) }

{
    $2 = int($2 * TICKS_PER_QUARTER / quarter + 0.5)
    print
}
