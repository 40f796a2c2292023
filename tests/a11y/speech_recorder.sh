#!/bin/bash
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice of the tests' speech server (tests/a11y/private_speech.sh): run
# by speech-dispatcher's generic output module for each text it would have
# a voice say, after its own processing of symbols and punctuation. It
# writes the text, "says" it for as long as a voice at the default rate
# would, about 15 characters a second (2 s at the most: the generic module
# takes nothing else while it says one text), and writes that it said it
# whole. A text that the screen reader cuts short has no second line: the
# module ends this script when it stops the speech.
#
# Usage: speech_recorder.sh TEXT FILE

set -u
text=$1
file=$2
id=$$
printf 'begin\t%s\t%s\t%s\n' "$id" "$(date +%s.%N)" "$text" >>"$file"
seconds=$(awk -v n="${#text}" 'BEGIN { s = n / 15; printf "%.2f", s < 2 ? s : 2 }')
sleep "$seconds"
printf 'end\t%s\t%s\n' "$id" "$(date +%s.%N)" >>"$file"
