# shellcheck shell=bash disable=SC2154
# One-shot effects. Each recipe leaves its sound in fx.wav and names it with `effect`.

# effect NAME DB: publishes fx.wav with its loudest twentieth of a second at DB.
effect() {
    trim_silence fx.wav trimmed.wav
    sox trimmed.wav padded.wav pad 0.5 # sox leaves the first quarter second out of this figure
    sox trimmed.wav -b 16 leveled.wav gain "$(calc "$2 - $(measure padded.wav "RMS Pk dB")")"
    publish leveled.wav "$neutral_sounds/Effects/$1.ogg"
}

# struck OUT START SECONDS WAVE... [-- FILTERS...]: a sound that dies away like something hit.
struck() {
    local out=$1 start=$2 seconds=$3 wave=()
    shift 3
    while (($#)) && [[ $1 != -- ]]; do
        wave+=("$1")
        shift
    done
    synth "$out" "$seconds" "${wave[@]}" gain -12 "${@:2}" \
        fade t 0.002 "$seconds" "$(calc "$seconds - 0.003")" \
        fade t 0 "$seconds" "$(calc "$seconds - 0.003")" \
        fade t 0 "$seconds" "$(calc "$seconds - 0.003")" pad "$start"
}

interface_effects() {
    struck pop.wav 0 0.09 sine 520/980
    struck tick.wav 0 0.02 pinknoise -- bandpass 2200 1q
    mix fx.wav 1 pop.wav 0.3 tick.wav
    effect "Button - Click" -23

    cue marimba-knock
    struck thud.wav 0 0.12 sine 220/110
    mix fx.wav 1 marimba-knock.wav 0.6 thud.wav
    effect clickonaitem -23

    cue star-bell
    struck pop.wav 0 0.12 sine 300/1200
    mix fx.wav 1 star-bell.wav 0.8 pop.wav
    effect pop-up_click -17

    cue star-chime
    cp star-chime.wav fx.wav
    effect counter1 -24

    # Started on every frame while fuel is counted: both tones are multiples of 60 Hz, so that
    # the copies add up to one ringing note.
    struck low.wav 0 0.09 sine 1200
    struck high.wav 0 0.06 sine 1800
    mix fx.wav 1 low.wav 0.4 high.wav
    effect counter3 -33

    cue ready-note
    cp ready-note.wav fx.wav
    effect pip2 -20

    cue finish-fanfare
    cp finish-fanfare.wav fx.wav
    effect tadam6 -18

    cue prize-fanfare
    cp prize-fanfare.wav fx.wav
    effect tadam4 -17

    struck air.wav 0 0.45 pinknoise -- bandpass 900 0.7q
    struck thud.wav 0 0.15 sine 190/80
    mix fx.wav 1 air.wav 0.5 thud.wav
    effect poof -23
}

prop_effects() {
    cue planks
    struck crack.wav 0 0.14 whitenoise -- bandpass 1500 0.9q lowpass 4500 tremolo 55 80
    struck thud.wav 0 0.18 sine 170/75
    mix fx.wav 1 planks.wav 0.6 crack.wav 0.6 thud.wav
    effect box1 -21

    struck boom.wav 0 0.6 sine 150/42 -- overdrive 14
    struck rumble.wav 0 1.1 pinknoise -- lowpass 700 highpass 50 tremolo 17 40
    struck burst.wav 0 0.16 pinknoise -- lowpass 2600
    mix fx.wav 0.7 boom.wav 1 rumble.wav 0.6 burst.wav
    effect EXPL1 -19

    struck cork.wav 0 0.13 sine 560/110
    struck burst.wav 0 0.1 pinknoise -- bandpass 1300 0.6q
    struck rumble.wav 0.02 0.65 pinknoise -- lowpass 800 highpass 70
    mix fx.wav 1 cork.wav 0.8 burst.wav 0.7 rumble.wav
    effect Hlop -20

    # A box bursts, and what was in it bounces away.
    struck burst.wav 0 0.12 pinknoise -- bandpass 700 0.8q
    struck first.wav 0.02 0.14 sine 260/520
    struck second.wav 0.16 0.12 sine 350/700
    struck third.wav 0.28 0.11 sine 300/600
    struck fourth.wav 0.37 0.1 sine 440/880
    struck fifth.wav 0.44 0.1 sine 520/1040
    mix fx.wav 0.9 burst.wav 1 first.wav 0.8 second.wav 0.6 third.wav 0.45 fourth.wav 0.3 fifth.wav
    effect BallSound -22

    struck thump.wav 0 0.2 sine 240/120
    struck ring.wav 0 0.35 sine 610/570 -- tremolo 28 50
    struck slap.wav 0 0.025 pinknoise -- bandpass 1100 1q
    mix fx.wav 1 thump.wav 0.22 ring.wav 0.4 slap.wav
    effect ball -21

    # A parked car crumples.
    cue tin-clank
    struck crunch.wav 0 0.38 whitenoise -- bandpass 1300 0.8q lowpass 4000 tremolo 31 90 tremolo 47 60
    struck thud.wav 0 0.2 sine 150/65
    mix fx.wav 0.8 tin-clank.wav 1 crunch.wav 0.7 thud.wav
    effect appleSound -21

    # Quiet, since every falling tree starts a copy at the same instant.
    cue timber
    synth leaves.wav 1.2 pinknoise gain -12 bandpass 2800 0.7q tremolo 13 50 tremolo 23 40 fade h 0.25 1.2 0.9
    mix fx.wav 1 timber.wav 0.55 leaves.wav
    effect forest -32

    local gulp=0 pitch gulps=()
    for pitch in 190 230 280 340; do
        struck "gulp$gulp.wav" "$(calc "$gulp * 0.11")" 0.15 sine "$pitch/$((pitch * 3))"
        gulps+=(1 "gulp$gulp.wav")
        gulp=$((gulp + 1))
    done
    sox star-chime.wav full.wav pad 0.45
    mix fx.wav "${gulps[@]}" 0.5 full.wav
    effect fuel -22

    # Two sweeps a few hertz apart beat like a wobbling coil.
    struck coil.wav 0 0.75 sawtooth 130/330 -- equalizer 700 2q 6 lowpass 1400
    struck twin.wav 0 0.75 sawtooth 141/346 -- lowpass 1100
    mix fx.wav 1 coil.wav 0.8 twin.wav
    effect spring -22
}

character_effects() {
    # The toucan's call. The story's last shot lasts as long as this clip, hence the sparkle.
    cue sparkle
    flite -voice rms -t "tav" -o word.wav
    sox word.wav -b 32 wide.wav gain -6 rate "$rate"
    trim_silence wide.wav word.wav
    sox word.wav first.wav gain -6 speed 1.6 rate "$rate" pitch 300 tremolo 60 35 highpass 250
    sox first.wav second.wav speed 1.12 rate "$rate" pad 0.34
    sox sparkle.wav after.wav pad 0.7
    mix fx.wav 1 first.wav 1 second.wav 0.3 after.wav
    effect tav_tav -18

    cp sparkle.wav fx.wav
    effect sparkle -24

    synth low.wav 0.5 pinknoise gain -12 bandpass 600 1.5q fade h 0.15 0.5 0.35
    synth high.wav 0.4 pinknoise gain -12 bandpass 1600 1.5q fade h 0.2 0.4 0.2 pad 0.08
    mix fx.wav 1 low.wav 0.7 high.wav
    effect whoosh -25

    synth fx.wav 0.22 sine 320/900 gain -12 fade h 0.02 0.22 0.1
    effect hop -24

    synth fx.wav 0.14 sawtooth 392 sawtooth 494 remix - gain -12 equalizer 1200 2q 6 lowpass 2200 \
        fade 0.01 0.14 0.03 pad 0 0.07 repeat 1
    effect horn -23

    synth fx.wav 0.17 sawtooth 340:250 gain -24 equalizer 1100 3q 14 equalizer 2300 4q 10 highpass 500 \
        lowpass 3200 tremolo 70 40 fade h 0.025 0.17 0.07 pad 0 0.08 repeat 1
    effect quack -23
}

render_effects() {
    interface_effects
    prop_effects
    character_effects
}
