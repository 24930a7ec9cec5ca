# shellcheck shell=sh
move() { chime 0.15 440; }
capture() { chime 0.3 330; }
error() { chime 0.4 147; }
promotion() { chime 0.8 880; }
end() { chime 1.5 587; }
