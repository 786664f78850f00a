# Turns a lead sheet (assets/songs/README.md describes it) into one file for each player of the band, in `folder`:
# lead.abc and double.abc hold the melody, <part>.mid the backing, and road.abc the melody's notes that the player
# taps. Prints the length of the song in seconds.

BEGIN {
    ticksPerQuarter = 480
    DefineDrums("kick 36 118  snare 38 100  clap 39 88  rim 37 92  sticks 31 110  hat 42 66  open 46 58  ride 51 66" \
                "  crash 49 80  tom 47 92  floor 43 98  tambourine 54 62  shaker 70 58  conga 63 78  bongo 60 72" \
                "  block 76 72  triangle 81 56  sleigh 83 76  castanets 85 76")
    chordTones[""] = "0 4 7";      chordTones["m"] = "0 3 7";      chordTones["dim"] = "0 3 6"
    chordTones["7"] = "0 4 7 10";  chordTones["m7"] = "0 3 7 10";  chordTones["maj7"] = "0 4 7 11"
    chordTones["9"] = "0 4 7 10 14";  chordTones["aug"] = "0 4 8"
    lowestKey["bass"] = 34;  lowestKey["keys"] = 54;  lowestKey["pad"] = 55;  lowestKey["arp"] = 53
    # How hard the band plays at each marking, as a share of the plain `f`.
    split("ppp 0.25 pp 0.33 p 0.45 mp 0.6 mf 0.78 f 1 ff 1.15 fff 1.3", words, " ")
    for (i = 1; i < 16; i += 2) force[words[i]] = words[i + 1]
    loudness = 1
    # The road takes every note unless the sheet says otherwise.
    roadDefault["gap"] = roadDefault["hold"] = roadDefault["breath"] = 0
    $0 = "%%groove end bass=1 keys=c pad=c kick=X crash=X"
    DefineGroove()
}

/^%%band / { for (i = 2; i <= NF; i++) { split($i, pair, /[=+]/); program[pair[1]] = pair[2]; shift[pair[1]] = pair[3] + 0 } }
/^%%groove / { DefineGroove() }
/^%%play / { plays[++playCount] = $0 }
/^%%road / {
    split($0, words, " ")
    ReadRoad(words, 2, roadDefault)
    for (i = 2; i <= NF; i++) if (!match($i, /^(gap|hold|breath)=/)) Fail("the road has no " $i)
}
/^%/ || /^$/ { next }
/^P:/ { section = substr($0, 3); next }
/^M:/ {
    split(substr($0, 3), meter, "/")
    barTicks = 4 * ticksPerQuarter * meter[1] / meter[2]
    # Six, nine or twelve eighths are two, three or four beats.
    beatTicks = 4 * ticksPerQuarter / meter[2] * (meter[2] == 8 && meter[1] % 3 == 0 && meter[1] > 3 ? 3 : 1)
}
/^L:/ { split(substr($0, 3), noteUnit, "/"); unitTicks = 4 * ticksPerQuarter * noteUnit[1] / noteUnit[2] }
/^K:/ && !unitTicks { unitTicks = barTicks < 3 * ticksPerQuarter ? ticksPerQuarter / 4 : ticksPerQuarter / 2 }
/^Q:1\/4=/ { tempo = substr($0, 7) }
/^[A-Z]:/ { header = header $0 "\n"; next }
{ count = split($0, cells, "|"); for (i = 1; i < count; i++) bars[section, ++barCount[section]] = cells[i] }

END {
    program["road"] = program["lead"]
    shift["road"] = shift["lead"]
    StartMelody("lead")
    StartMelody("double")
    StartMelody("road")
    for (play = 1; play <= playCount; play++) Play(plays[play])
    for (part in hasNotes) WriteMidi(part)
    WriteRoad()
    printf "%.6f\n", now / ticksPerQuarter * 60 / tempo
}

function Fail(message) {
    print FILENAME ": " message > "/dev/stderr"
    exit 1
}

function DefineDrums(table,    words, count, i) {
    count = split(table, words, " ")
    for (i = 1; i < count; i += 3) {
        lineNames[++lineCount] = words[i]
        drumKey[words[i]] = words[i + 1]
        drumVelocity[words[i]] = words[i + 2]
    }
    count = split("bass keys pad arp", words, " ")
    for (i = 1; i <= count; i++) lineNames[++lineCount] = words[i]
}

function DefineGroove(    i, line, pair) {
    isGroove[$2] = 1
    for (i = 3; i <= NF; i++) {
        if (split($i, pair, "=") == 2 && (pair[1] in drumKey || pair[1] in lowestKey)) patterns[$2, pair[1]] = pair[2]
        else if ($i in isGroove) for (line = 1; line <= lineCount; line++) patterns[$2, lineNames[line]] = patterns[$i, lineNames[line]]
        else Fail("neither a part nor a groove: " $i)
    }
}

# The running order

function Play(directive,    words, i, name, bar, isLast, isDoubled, played, total) {
    split(directive, words, " ")
    if (!(words[2] in isGroove)) Fail("no groove " words[2])
    transposition = match(directive, /up=[0-9]+/) ? substr(directive, RSTART + 3, RLENGTH - 3) + 0 : 0
    isDoubled = directive ~ / double/
    ReadLoudness(directive)
    for (i in roadDefault) road[i] = roadDefault[i]
    ReadRoad(words, 4, road)
    Melody("lead", "%%MIDI transpose " (transposition + shift["lead"]))
    Melody("double", "%%MIDI transpose " (transposition + shift["double"]))
    Melody("road", "%%MIDI transpose " (transposition + shift["road"]))
    for (i = 1; i <= length(words[3]); i++) {
        name = substr(words[3], i, 1)
        if (!barCount[name]) Fail("no section " name)
        total += barCount[name]
    }
    for (i = 1; i <= length(words[3]); i++) {
        name = substr(words[3], i, 1)
        for (bar = 1; bar <= barCount[name]; bar++) {
            isLast = i == length(words[3]) && bar == barCount[name]
            SetLoudness(total > 1 ? played / (total - 1) : 1)
            played++
            PlayBar(bars[name, bar], words[2], isDoubled, isLast && directive ~ / fill/)
        }
    }
}

function PlayBar(text, groove, isDoubled, isFill,    line, name) {
    ReadChords(text)
    text = WithoutChords(text)
    Melody("lead", text "|")
    Melody("double", isDoubled ? text "|" : "Z|")
    ReadRoadNotes(text "|")
    if (followsFill && groove != "end") PlayDrum("crash", "x")
    for (line = 1; line <= lineCount; line++) {
        name = lineNames[line]
        if (name in drumKey) PlayDrum(name, patterns[isFill ? "fill" : groove, name])
        else if (name in program) PlayPart(name, patterns[groove, name])
    }
    followsFill = isFill
    now += barTicks
}

function StartMelody(part) {
    Melody(part, "%%propagate-accidentals octave\n" header "%%MIDI program " program[part])
    Melody(part, MelodyForce(1))
}

function Melody(part, text) {
    if (part == "road") roadLines[++roadLineCount] = text
    else if (part in program) print text > (folder "/" part ".abc")
}

function MelodyForce(scale) {
    return sprintf("%%%%MIDI beat %d %d %d 2", Velocity(108, scale), Velocity(104, scale), Velocity(100, scale))
}

# Dynamics

# `loud=p` plays a whole line at one marking, `loud=p-ff` moves from the first to the second bar by bar.
function ReadLoudness(directive,    marks) {
    loudFrom = loudTo = "f"
    if (!match(directive, / loud=[^ ]*/)) return
    if (split(substr(directive, RSTART + 6, RLENGTH - 6), marks, "-") > 2) Fail("more than two markings: " directive)
    loudFrom = marks[1]
    loudTo = 2 in marks ? marks[2] : marks[1]
    if (!(loudFrom in force) || !(loudTo in force)) Fail("no such marking: " directive)
}

# From the first marking at 0 to the second at 1, by the same ratio of force from bar to bar.
function SetLoudness(progress,    scale) {
    scale = force[loudFrom] * (force[loudTo] / force[loudFrom]) ^ progress
    if (scale == loudness) return
    loudness = scale
    Melody("lead", MelodyForce(scale))
    Melody("double", MelodyForce(scale))
}

function Velocity(velocity, scale,    result) {
    result = int(velocity * scale)
    return result < 1 ? 1 : result > 127 ? 127 : result
}

# The road

# `gap`, `hold` and `breath`, in seconds, from the `%%road` line for the whole song, or from a `%%play` line for
# its bars.
function ReadRoad(words, first, settings,    i, pair) {
    for (i = first; i in words; i++) {
        if (split(words[i], pair, "=") != 2 || !(pair[1] in roadDefault)) continue
        if (pair[2] !~ /^[0-9]*\.?[0-9]+$/) Fail("not a time in seconds: " words[i])
        settings[pair[1]] = pair[2] + 0
    }
}

# Notes each of the melody's notes of one bar, where it starts and how long it sounds, and keeps the bar for
# WriteRoad. A note tied to the one before is no new note: it lengthens the first. Annotations pass unread.
function ReadRoadNotes(text,    bar, token, offset, ticks, tripletNotes, pieces, isTiedOn) {
    bar = text
    roadLines[++roadLineCount] = ""
    while (match(text, /"[^"]*"|\(3|[_=^]*[A-Ga-gz][,']*[0-9\/]*-?/)) {
        roadPiece[roadLineCount, ++pieces] = substr(text, 1, RSTART - 1)
        token = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        roadPiece[roadLineCount, ++pieces] = token
        if (token ~ /^"/) continue
        if (token == "(3") {
            tripletNotes = 3
            continue
        }
        ticks = Length(token) * unitTicks
        if (tripletNotes-- > 0) ticks = ticks * 2 / 3
        if (token !~ /z/) {
            roadNote[roadLineCount, pieces] = ++noteCount
            isTiedOn = noteCount > 1 && noteToken[noteCount - 1] ~ /-$/
            noteHead[noteCount] = isTiedOn ? noteHead[noteCount - 1] : noteCount
            noteToken[noteCount] = token
            noteStart[noteCount] = now + offset
            isOnBeat[noteCount] = offset % beatTicks == 0
            noteGap[noteCount] = Ticks(road["gap"])
            noteHold[noteCount] = road["hold"] ? Ticks(road["hold"]) : -1
            noteBreath[noteCount] = Ticks(road["breath"])
            noteSounds[noteHead[noteCount]] += ticks
        }
        offset += ticks
    }
    roadPiece[roadLineCount, ++pieces] = text
    roadPieceCount[roadLineCount] = pieces
    # What the road cannot time would move it off the music.
    gsub(/"[^"]*"/, "", bar)
    if (bar ~ /[{}<>]|\[|\]/ || Distance(offset, barTicks) > 0.5) Fail("cannot time the bar " bar)
}

# A note's length in units of L: `A2`, `A`, `A3/2`, `A/` (a half) or `A//` (a quarter).
function Length(token,    numerator, slashes, denominator) {
    sub(/-$/, "", token)
    numerator = match(token, /^[^\/]*[0-9]/) ? substr(token, RSTART, RLENGTH) : ""
    sub(/^[^0-9\/]*/, "", numerator)
    numerator = numerator == "" ? 1 : numerator + 0
    if (!match(token, /\/+[0-9]*$/)) return numerator
    denominator = substr(token, RSTART, RLENGTH)
    slashes = gsub(/\//, "", denominator)
    return numerator / (denominator == "" ? 2 ^ slashes : denominator + 0)
}

# Of the melody's notes, the road takes first those held `hold` seconds or more, then the notes on the beat, then
# the rest; the longer first, and of equals the earlier. It takes each that is `gap` from every note taken and,
# unless it is held too, not within `breath` after a held note taken. So it keeps the beats, the held notes and the
# first of each quick pair, and leaves room to jump after the held notes.
function TakeRoadNotes(    order, count, i, j, note, other, gap) {
    for (note = 1; note <= noteCount; note++) {
        if (noteHead[note] != note) continue
        order[++count] = note
        isHeld[note] = noteHold[note] >= 0 && noteSounds[note] > noteHold[note] - 0.001
    }
    for (i = 2; i <= count; i++) {
        note = order[i]
        for (j = i - 1; j > 0 && IsTakenBefore(note, order[j]); j--) order[j + 1] = order[j]
        order[j + 1] = note
    }
    for (i = 1; i <= count; i++) {
        note = order[i]
        isTaken[note] = 1
        for (j = 1; j < i && isTaken[note]; j++) {
            other = order[j]
            if (!isTaken[other]) continue
            gap = noteGap[note] > noteGap[other] ? noteGap[note] : noteGap[other]
            if (Distance(noteStart[note], noteStart[other]) < gap - 0.001) isTaken[note] = 0
            if (!isHeld[note] && isHeld[other] && noteStart[note] > noteStart[other] &&
                noteStart[note] - noteStart[other] < noteBreath[other] - 0.001) isTaken[note] = 0
        }
    }
}

function Ticks(seconds) {
    return seconds * tempo / 60 * ticksPerQuarter
}

function IsTakenBefore(note, other) {
    if (isHeld[note] != isHeld[other]) return isHeld[note]
    if (isOnBeat[note] != isOnBeat[other]) return isOnBeat[note]
    if (noteSounds[note] != noteSounds[other]) return noteSounds[note] > noteSounds[other]
    return noteStart[note] < noteStart[other]
}

function Distance(a, b) {
    return a > b ? a - b : b - a
}

# The melody again, with a rest for each note that the road leaves out. A rest takes the note's accidental with
# it, so that the bar's next note of that pitch gets it instead.
function WriteRoad(    file, line, piece, note, text, token, pitch, carried) {
    TakeRoadNotes()
    file = folder "/road.abc"
    for (line = 1; line <= roadLineCount; line++) {
        if (!((line, 1) in roadPiece)) {
            print roadLines[line] > file
            continue
        }
        split("", carried)
        text = ""
        for (piece = 1; piece <= roadPieceCount[line]; piece++) {
            token = roadPiece[line, piece]
            note = (line, piece) in roadNote ? roadNote[line, piece] : 0
            if (note) {
                match(token, /[A-Ga-g][,']*/)
                pitch = substr(token, RSTART, RLENGTH)
                if (!isTaken[noteHead[note]]) {
                    if (token ~ /^[_=^]/) carried[pitch] = substr(token, 1, index(token, substr(pitch, 1, 1)) - 1)
                    token = "z" (match(token, /[0-9\/]+/) ? substr(token, RSTART, RLENGTH) : "")
                } else if (pitch in carried) {
                    if (token !~ /^[_=^]/) token = carried[pitch] token
                    delete carried[pitch]
                }
            }
            text = text token
        }
        print text > file
    }
}

# Harmony

# Notes where in the bar each chord symbol stands. The last chord of the bar before holds until the first.
function ReadChords(text,    token, duration, tripletNotes) {
    chords[0] = chords[chordCount + 0]
    chordCount = barUnits = 0
    while (match(text, /"[^"]*"|\(3|[A-Ga-gz][,']*[0-9\/]*/)) {
        token = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        if (token ~ /^"[_^<>@]/) {
            continue
        } else if (token ~ /^"/) {
            chords[++chordCount] = substr(token, 2, length(token) - 2)
            chordStart[chordCount] = barUnits
        } else if (token == "(3") {
            tripletNotes = 3
        } else {
            duration = Length(token)
            barUnits += tripletNotes-- > 0 ? duration * 2 / 3 : duration
        }
    }
}

# Chord symbols go; annotations, such as the mark of a passing note, stay for the reader and sound nothing.
function WithoutChords(text,    kept) {
    while (match(text, /"[^"]*"/)) {
        kept = kept substr(text, 1, RSTART - 1)
        if (substr(text, RSTART + 1, 1) ~ /[_^<>@]/) kept = kept substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
    }
    return kept text
}

function ChordAt(fraction,    i) {
    for (i = chordCount; i > 0 && chordStart[i] / barUnits > fraction + 0.001; i--) continue
    return chords[i]
}

function PitchClass(name) {
    return index("C D EF G A B", substr(name, 1, 1)) - 1 + (name ~ /^.#/) - (name ~ /^.b/) + transposition
}

function Fold(pitch, part) {
    return lowestKey[part] + (pitch + 120 - lowestKey[part]) % 12 + shift[part]
}

# The keys that a pattern's symbol stands for under a chord, separated by spaces.
function Keys(part, symbol, chord,    halves, quality, tones, count, root, i, keys) {
    split(chord, halves, "/")
    quality = halves[1]
    if (!sub(/^[A-G][#b]?/, "", quality) || !(quality in chordTones)) Fail("unknown chord '" chord "'")
    count = split(chordTones[quality], tones, " ")
    root = PitchClass(halves[1])
    if (symbol == "c") {
        for (i = 1; i <= count; i++) keys = keys " " Fold(root + tones[i], part)
        return keys
    }
    if (part == "bass" && halves[2] != "" && symbol ~ /[18]/) root = PitchClass(halves[2])
    root = Fold(root, part)
    if (symbol == "1") return root
    if (symbol == "3") return root + tones[2]
    if (symbol == "5") return root + tones[3]
    if (symbol == "8") return root + 12
    if (symbol == "t") return root + tones[2] + 12
    Fail("unknown symbol '" symbol "' for " part)
}

# Backing

function PlayPart(part, pattern,    steps, step, held, symbol, chord) {
    steps = length(pattern)
    # A held chord follows the harmony, so it is checked on a finer grid.
    if (pattern == "c") { pattern = "c-----------"; steps = 12 }
    for (step = 0; step < steps; step += held) {
        held = 1
        if (substr(pattern, step + 1, 1) != "-") symbol = substr(pattern, step + 1, 1)
        if (symbol == ".") continue
        chord = ChordAt(step / steps)
        while (substr(pattern, step + held + 1, 1) == "-" && ChordAt((step + held) / steps) == chord) held++
        AddNotes(part, Keys(part, symbol, chord), step / steps, held / steps * (part == "pad" ? 0.99 : 0.9),
                 Velocity(step ? 84 : 92, loudness))
    }
}

function PlayDrum(name, pattern,    steps, step, hit) {
    steps = length(pattern)
    for (step = 0; step < steps; step++) {
        hit = index("oxX", substr(pattern, step + 1, 1))
        if (hit) {
            AddNotes("drums", drumKey[name], step / steps, 0.04,
                     Velocity(drumVelocity[name] * (0.46 + 0.18 * hit), loudness))
        }
    }
}

function AddNotes(part, keyList, start, duration, velocity,    keys, count, i, channel, on, off) {
    hasNotes[part] = 1
    channel = part == "drums" ? 9 : 0
    on = now + int(start * barTicks + 0.5)
    off = on + int(duration * barTicks)
    count = split(keyList, keys, " ")
    for (i = 1; i <= count; i++) {
        events[part, on] = events[part, on] " " (144 + channel) " " keys[i] " " velocity
        events[part, off] = events[part, off] " " (128 + channel) " " keys[i] " 0"
    }
}

# MIDI files, built as lists of decimal bytes

function WriteMidi(part,    track, tick, last, bytes, count, i) {
    track = "0 255 81 3" BigEndian(int(60000000 / tempo + 0.5), 3) " 0 " (part == "drums" ? 201 : 192) " " (program[part] + 0)
    for (tick = 0; tick <= now; tick++) {
        if (!((part, tick) in events)) continue
        count = split(events[part, tick], bytes, " ")
        for (i = 1; i < count; i += 3) {
            track = track " " VariableLength(tick - last) " " bytes[i] " " bytes[i + 1] " " bytes[i + 2]
            last = tick
        }
    }
    track = track " " VariableLength(4 * ticksPerQuarter) " 255 47 0"
    Write(part, "MThd", "0 0 0 6 0 0 0 1" BigEndian(ticksPerQuarter, 2))
    Write(part, "MTrk", BigEndian(split(track, bytes, " "), 4) " " track)
}

function Write(part, tag, byteList,    file, bytes, count, i) {
    file = folder "/" part ".mid"
    printf "%s", tag > file
    count = split(byteList, bytes, " ")
    for (i = 1; i <= count; i++) printf "%c", bytes[i] + 0 > file
}

function BigEndian(value, size,    list) {
    for (; size > 0; size--) { list = " " (value % 256) list; value = int(value / 256) }
    return list
}

function VariableLength(value,    list) {
    list = value % 128
    while ((value = int(value / 128)) > 0) list = (128 + value % 128) " " list
    return list
}
