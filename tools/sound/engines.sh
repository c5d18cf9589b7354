# shellcheck shell=bash disable=SC2154
# Engine loops. Every frequency makes whole cycles in the loop, and the filters run over three
# passes of which the middle one is kept, so there is no seam. WAV, since Vorbis would add one.

loop_seconds=2

# Trucks play their engine at a fifth of this, which sets it just under the level's music.
engine_rms_db=-24

# motor FIRINGS LOPE DEPTH RASP: exhaust pulses (FIRINGS a second), each with a puff of noise
# (RASP as loud), swelling LOPE times a second by DEPTH per cent as uneven cylinders do.
motor() {
    synth pulses.wav $loop_seconds exp "$1" 0 0 4 35 gain -6
    synth puffs.wav $loop_seconds pinknoise synth $loop_seconds exp amod "$1" 0 0 6 15 gain -6
    mix firing.wav 1 pulses.wav "$4" puffs.wav
    sox firing.wav motor.wav tremolo "$2" "$3"
}

# add_tone GAIN SYNTH...: lays a gear whine or a hum over the motor.
add_tone() {
    synth tone.wav $loop_seconds "${@:2}" gain -6
    mix toned.wav 1 motor.wav "$1" tone.wav
    mv toned.wav motor.wav
}

# exhaust NAME DB FILTERS...: gives the motor its body and publishes it.
exhaust() {
    sox motor.wav body.wav gain -18 repeat 2 highpass 60 "${@:3}" trim $loop_seconds $loop_seconds
    level body.wav loop.wav "$2"
    publish loop.wav "$neutral_sounds/Engines/$1.wav"
}

render_engines() {
    motor 11 5.5 35 0.9
    exhaust engine-tractor $engine_rms_db equalizer 150 5q 16 equalizer 390 4q 13 equalizer 950 3q 7 lowpass 1900

    motor 34 8.5 45 0.6
    exhaust engine-pickup $engine_rms_db equalizer 135 3q 10 equalizer 340 3q 12 lowpass 1300

    motor 48 12 22 0.45
    exhaust engine-car $engine_rms_db highpass 110 equalizer 240 2q 10 equalizer 580 3q 10 lowpass 1600

    motor 72 18 40 0.55
    exhaust engine-sports $engine_rms_db highpass 110 equalizer 290 2q 9 equalizer 800 2q 12 lowpass 2300

    motor 24 4 25 1.1
    add_tone 0.012 sine 840
    exhaust engine-fire-truck $engine_rms_db equalizer 110 3q 10 equalizer 270 4q 13 equalizer 1200 2q 6 lowpass 1700

    motor 110 6 55 0.1
    add_tone 0.3 triangle 330 tremolo 3 70
    add_tone 0.15 sine 552 tremolo 8 90
    exhaust engine-robot $engine_rms_db highpass 150 equalizer 440 3q 8 lowpass 2000

    # The tutorial plays its clockwork car at a tenth.
    motor 42 7 50 1.2
    add_tone 0.04 triangle 630 tremolo 14 60
    exhaust toycar_1_run -19 highpass 300 equalizer 750 3q 12 equalizer 1700 4q 9 lowpass 3200
}
