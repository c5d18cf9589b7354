# shellcheck shell=bash disable=SC2154
# Spoken clips, from the table of each language in voice/.

voice_rms_db=-20
most_hurry=1.35 # faster speech than this is lost on a small child

# How far each speaker's voice is raised, in cents.
declare -A speaker_pitch=([narrator]=0 [lunetta]=150 [pibbet]=280 [wendle]=520)

# The story silences the game's music, so its narration carries a tune of its own.
declare -A clip_bed=([7vq-208]=story-bed)

speak_English() { flite -voice rms -t "$1" -o spoken.wav; }
speak_Russian() { text2wave -eval '(voice_msu_ru_nsh_clunits)' -o spoken.wav <<<"$1"; }

# phrase OUT LANGUAGE START LONGEST SPEAKER WORDS
phrase() {
    local hurry
    "speak_$2" "$6"
    [[ -s spoken.wav ]] || fail "the $2 voice cannot say: $6"
    sox spoken.wav -b 32 raised.wav gain -n -9 rate "$rate" pitch "${speaker_pitch[$5]}" highpass 90 \
        compand 0.004,0.08 6:-70,-70,-28,-28,0,-14 0 -40 0.004
    trim_silence raised.wav trimmed.wav
    hurry=$(calc "$(soxi -D trimmed.wav) / $4")
    (($(calc "($hurry <= $most_hurry)"))) || fail "too long for $4 s: $6"
    sox trimmed.wav fitted.wav tempo -s "$(calc "($hurry > 1 ? $hurry : 1)")"
    level fitted.wav leveled.wav $voice_rms_db
    sox leveled.wav "$1" pad "$3"
}

# rows TABLE: its rows without comments and without the blanks around the bars.
rows() { sed -e '/^#/d' -e '/^$/d' -e 's/ *| */|/g' "$1"; }

# voice_clip TABLE LANGUAGE CLIP
voice_clip() {
    local start longest speaker words tracks=() folder=$resources/Sounds/MultiLanguage/$2
    while IFS='|' read -r -u 3 _ start longest speaker words; do
        phrase "at$start.wav" "$2" "$start" "$longest" "$speaker" "$words"
        tracks+=(-v 1 "at$start.wav")
    done 3< <(rows "$1" | grep "^$3|")

    if [[ ${clip_bed[$3]:-} ]]; then
        cue "${clip_bed[$3]}"
        trim_silence "${clip_bed[$3]}.wav" trimmed.wav
        level trimmed.wav bed.wav $((voice_rms_db - 17))
        tracks+=(-v 1 bed.wav)
    fi
    ((${#tracks[@]} == 3)) || tracks=(-m "${tracks[@]}")
    sox "${tracks[@]}" clip.wav

    [[ $3 != rateme_* ]] || folder=$resources/RateMeModuleRes
    publish clip.wav "$folder/$3.ogg"
}

render_voice() {
    local table clip
    for table in "$sources"/voice/*.txt; do
        for clip in $(rows "$table" | cut -d'|' -f1 | uniq); do
            voice_clip "$table" "$(basename "$table" .txt)" "$clip"
        done
    done
}
