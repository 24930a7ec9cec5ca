# shellcheck shell=sh
title() { chime 4 294; }
farewell() { chime 1.5 220; }
