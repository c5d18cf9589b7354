# shellcheck shell=bash disable=SC2154
# One track for each score in music/. A score with the note "N:loop BEATS beats" becomes a loop.

# The game plays music at between a third and a twentieth of its level, so it is mastered loud.
music_rms_db=-14

# master IN OUT: evens the level, then holds the peaks under -3 dB for the encoder's overshoot.
master() {
    sox "$1" even.wav highpass 45 gain -n -6 compand 0.01,0.25 6:-70,-70,-26,-26,0,-14 0 -30 0.01
    sox even.wav -b 16 "$2" \
        compand 0.0005,0.06 "$(limiter "$(calc "$music_rms_db - $(measure even.wav "RMS lev dB")")")" 0 -90 0.004 \
        compand 0,0.03 -90,-90,-3,-3,0,-3
}

# limiter DB: a compand curve that adds DB and flattens at -5 dB.
limiter() { echo "-90,$(calc "-90 + $1"),$(calc "-5 - $1"),-5,0,-5"; }

# master_loop IN OUT SAMPLES: the ring of the last bar sounds on over the first, and the middle
# one of three passes is kept so that the compressor too has no seam.
master_loop() {
    sox "$1" head.wav trim 0 "$3s"
    sox "$1" tail.wav trim "$3s" fade t 0 -0 0.5
    sox -m -v 1 head.wav -v 1 tail.wav once.wav
    sox once.wav thrice.wav repeat 2
    master thrice.wav mastered.wav
    sox mastered.wav "$2" trim "$3s" "$3s"
}

render_music() {
    local score beats tempo
    for score in "$sources"/music/*.abc; do
        beats=$(sed -n 's/^N:loop \([0-9]*\) beats$/\1/p' "$score")
        tempo=$(sed -n 's|^Q:1/4=||p' "$score")
        perform "$score" played.wav
        if [[ $beats ]]; then
            master_loop played.wav track.wav $((beats * 60 * rate / tempo))
        else
            trim_silence played.wav trimmed.wav
            master trimmed.wav track.wav
        fi
        publish track.wav "$neutral_sounds/Music/$(basename "$score" .abc).ogg"
    done
}
