# shellcheck shell=bash disable=SC2034
# What all the recipes share. They run in a scratch folder, on 44.1 kHz WAV files.

sources=$(dirname "${BASH_SOURCE[0]}")
resources=$sources/../../resources
neutral_sounds=$resources/Sounds/NonLanguage
sound_font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
rate=44100

fail() {
    echo "render: $*" >&2
    exit 1
}

# Repeatable noise and dither, so that unchanged sources give unchanged files.
sox() { command sox -R -V1 "$@"; }

calc() { awk "BEGIN { print $1 }"; }

# measure FILE ROW: the overall figure in that row of sox's statistics.
measure() { sox "$1" -n stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

# synth OUT SECONDS ARGUMENTS...: a new mono sound, with headroom for the effects that follow.
synth() { sox -r $rate -c 1 -n -b 32 "$1" synth "${@:2}"; }

# mix OUT GAIN FILE [GAIN FILE]...: the files, each at full scale times its gain, laid together.
mix() {
    local out=$1 inputs=()
    shift
    while (($#)); do
        inputs+=(-v "$(calc "$1 * 0.25 / 10 ^ ($(measure "$2" "Pk lev dB") / 20)")" "$2")
        shift 2
    done
    sox -m "${inputs[@]}" "$out"
}

# perform SCORE OUT: an ABC score played on the sound font, in stereo.
perform() {
    abc2midi "$1" -o score.mid >score.log
    ! grep -E 'Error|Warning' score.log || fail "mistakes in $1"
    fluidsynth -ni -q -r $rate -g 0.4 -O float -T wav -F score.wav \
        -o synth.dynamic-sample-loading=1 "$sound_font" score.mid 2>/dev/null
    sox score.wav -b 32 -e signed "$2"
}

# cue TITLE: that phrase of cues.abc as the mono file TITLE.wav.
cue() {
    awk -v RS= -v title="T:$1\n" 'index($0, title)' "$sources/cues.abc" >cue.abc
    perform cue.abc cue.wav
    sox cue.wav "$1.wav" remix - gain -n -6
}

# trim_silence IN OUT: cuts the quiet off both ends, without a click.
trim_silence() {
    sox "$1" "$2" gain -n -3 silence 1 0.001 0.2% fade 0.002 \
        reverse silence 1 0.005 0.3% fade 0.02 reverse
}

# level IN OUT DB: brings the RMS level to DB.
level() { sox "$1" -b 16 "$2" gain "$(calc "$3 - $(measure "$1" "RMS lev dB")")"; }

# publish FILE TARGET: encodes the file as the target's extension says, unless it is near clipping.
publish() {
    (($(calc "($(measure "$1" "Pk lev dB") < -1)"))) || fail "$2 is too loud"
    mkdir -p "$(dirname "$2")"
    case $2 in
    *.ogg) oggenc -Q -q3 -s 1 -o "$2" "$1" ;;
    *) cp "$1" "$2" ;;
    esac
    echo "${2#"$resources/"}"
}
