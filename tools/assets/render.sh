#!/usr/bin/env bash
# Renders one source of assets/songs or assets/sounds:
#   render.sh song  SOURCE OUTPUT.mp3 OUTPUT.mid
#   render.sh loop  SOURCE OUTPUT.mp3
#   render.sh sound SOURCE OUTPUT.mp3
# SOUND_FONT names the sound font. Results are kept under the hash of all that made them, in KITE_ASSET_CACHE
# or else in DEFAULT_CACHE, so that every build folder renders a song only once between them.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

kind=$1 source=$(readlink -f "$2") outputs=("${@:3}")
tools=$(dirname "$(readlink -f "$0")")
cache=${KITE_ASSET_CACHE:-$DEFAULT_CACHE}

rate=44100
tail_seconds=2.5
# Levels are decibels of RMS below full scale. A part's is that of its loudest stretch, against the lead's.
declare -A part_level=([lead]=0 [double]=-7 [keys]=-8 [arp]=-11 [pad]=-13 [bass]=-4 [drums]=-4.5)
declare -A part_place=([lead]="1 1" [double]="0.8 1" [keys]="1 0.7" [arp]="0.6 1" [pad]="1 1" [bass]="1 1" [drums]="1 1")
song_level=-18 loop_level=-23 sound_level=-21
# SoX clips between effects, so the mix is made this far down and raised by the limiter.
headroom=12

sox() { command sox -V1 -R -D "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# level FILE lev|Pk WINDOW: the mean or the highest RMS.
level() { command sox "$1" -n stats -w "$3" 2>&1 | awk -v row="$2" '$1 == "RMS" && $2 == row { print $4 }'; }

# abc2midi and FluidSynth report success whatever happens, so their words are checked instead.
strictly() {
    local log
    if ! log=$("$@" 2>&1) || grep -qiE 'error|warning' <<<"$log"; then
        printf '%s: %s\n' "$source" "$log" >&2
        return 1
    fi
}

# The font is loaded without a reset, which would spend over a second unpacking the piano for every part.
synthesize() {
    ln -sf "$SOUND_FONT" font.sf3
    echo 'load font.sf3 0' >font.cfg
    strictly fluidsynth -niq -R0 -C0 -g 0.4 -r $rate -O float -T wav -f font.cfg -o synth.default-soundfont= \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o player.reset-synth=0 -F "$2" "$1"
}

# Each part is rendered alone and levelled, so the balance holds whichever instruments a song picks.
mix_band() {
    local score part gain left right wet=() dry=()
    for score in *.abc; do strictly abc2midi "$score" -o "${score%.abc}.mid"; done
    for score in *.mid; do
        part=${score%.mid}
        synthesize "$score" raw.wav
        gain=$(calc "10 ^ ((-22 - $headroom + ${part_level[$part]} - ($(level raw.wav Pk 0.5))) / 20)")
        read -r left right <<<"${part_place[$part]}"
        sox raw.wav "$part.wav" remix "1v$(calc "$gain * $left")" "2v$(calc "$gain * $right")"
        case $part in bass | drums) dry+=(-v 1 "$part.wav") ;; *) wet+=(-v 1 "$part.wav") ;; esac
    done
    sox -m "${wet[@]}" room.wav pad 0 $tail_seconds highpass 110 reverb 42 55 70 100 18 -5
    sox -m -v 1 room.wav "${dry[@]}" mix.wav highpass 32 pad 0 $tail_seconds
}

master() {
    sox "$1" -b 16 master.wav gain "$(calc "$2 - $headroom - ($(level "$1" lev 0.5))")" \
        compand 0.0001,0.06 -90,-90,-19,-19,0,-16 $headroom -90 0.003
}

# LAME's header stays: it tells the decoder how much silence the encoder put in front.
encode() { lame --quiet -q 7 -b 160 --noreplaygain master.wav result.mp3; }

# The note file holds the notes of the melody that the road is made of, which are all of them or a selection.
render_song() {
    local seconds
    seconds=$(awk -v folder=. -f "$tools/arrange.awk" "$source")
    mkdir road
    mv road.abc road
    mix_band
    sox mix.wav cut.wav fade t 0 "$(calc "$seconds + $tail_seconds")" 1.5
    master cut.wav $song_level
    encode
    strictly abc2midi road/road.abc -o result.mid
}

# What rings on past the last bar is laid over the first, so the loop has no seam.
render_loop() {
    local seconds
    seconds=$(awk -v folder=. -f "$tools/arrange.awk" "$source")
    rm road.abc
    mix_band
    sox mix.wav ring.wav trim "$seconds"
    sox -m -v 1 mix.wav -v 1 ring.wav cut.wav trim 0 "$seconds"
    sox cut.wav -b 16 master.wav gain "$(calc "$loop_level - ($(level cut.wav lev 0.5))")"
    encode
}

render_sound() {
    if [[ $source == *.abc ]]; then
        strictly abc2midi "$source" -o sound.mid
        synthesize sound.mid dry.wav
        sox dry.wav raw.wav gain -n -6 pad 0 0.5 reverb 30 60 50 100 10 -6 fade t 0 "$(sed -n 's/^%%seconds //p' "$source")" 0.25
    else
        # shellcheck disable=SC2046 # the file is a list of words for SoX
        sox -r $rate -n -c 2 -e float raw.wav $(grep -v '^#' "$source")
    fi
    # The level meter needs silence to settle in.
    sox raw.wav padded.wav pad 0.5 0.5
    sox raw.wav -b 16 master.wav gain "$(calc "$sound_level - ($(level padded.wav Pk 0.02))")"
    encode
}

key=$({ echo "$kind"; stat -Lc %s "$SOUND_FONT"; cat "$source" "$tools/render.sh" "$tools/arrange.awk"; } | sha256sum | cut -c1-32)
entry=$cache/$key
mkdir -p "$cache"
exec {lock}>"$entry.lock"
flock "$lock"
if [ ! -f "$entry.mp3" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    (cd "$work"; "render_$kind")
    [ "$kind" != song ] || mv "$work/result.mid" "$entry.mid"
    # The audio marks the entry as whole, so it arrives last and in one step.
    mv "$work/result.mp3" "$entry.part"
    mv "$entry.part" "$entry.mp3"
fi
for output in "${outputs[@]}"; do
    mkdir -p "$(dirname "$output")"
    cp "$entry.${output##*.}" "$output"
done
