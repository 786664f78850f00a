/*
 * Turns a lead sheet into the notes that the band plays, and lists where the melody rubs against
 * them. Arrange puts the sheet in a temporary folder, runs the arranger and abc2midi there through
 * the shell, and reads the MIDI files back as notes timed in quarter notes. Clashes works on that
 * result alone, without files, and returns one line of text per finding, or none. Its two checks
 * are independent, so one downbeat note can be reported by both.
 */
#include "harmony.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "smf/channel_events.h"
#include "smf/midi_file_reader.h"
#include "support/folders.h"

namespace {

// Onsets this close, in quarter notes, are heard as struck together.
constexpr double together = 1.0 / 32;
// The mark of a note that leaves the chord on purpose: an ABC annotation, which neither the arranger nor abc2midi
// plays.
constexpr std::string_view passingMark = "\"_pass\"";

// Ticks are summed per track and divided by the ticks of a quarter note, so tempo plays no part. A
// note enters the list when struck, with its end equal to its start until the matching release is
// met.
std::vector<PlayedNote> NotesOf(const std::filesystem::path& file) {
    const std::optional<Smf::MidiFile> midi = Smf::MidiFileReader::FromBytes(ReadFile(file));
    if (!midi) throw std::runtime_error("unreadable " + file.string());
    std::vector<PlayedNote> notes;
    for (const Smf::MidiTrack& track : midi->Tracks()) {
        // Maps a sounding key to its note's index rather than to a pointer, which push_back could
        // leave dangling.
        std::map<int, std::size_t> sounding;
        std::int64_t tick = 0;
        for (const auto& message : track.messages) {
            tick += message->deltaTime;
            const double at = static_cast<double>(tick) / midi->TicksPerQN();
            int endedKey = -1;
            if (const auto* on = message->As<Smf::Events::NoteOnEvent>()) {
                if (on->velocity > 0) {
                    sounding[on->key] = notes.size();
                    notes.push_back({.start = at, .end = at, .key = on->key});
                    continue;
                }
                // A note-on of velocity 0 is a release in MIDI, so it ends the key as a note-off
                // does.
                endedKey = on->key;
            } else if (const auto* off = message->As<Smf::Events::NoteOffEvent>()) {
                endedKey = off->key;
            }
            if (const auto open = sounding.find(endedKey); open != sounding.end()) {
                notes[open->second].end = at;
                sounding.erase(open);
            }
        }
    }
    // Tracks were read one after another, so their notes are merged by time here. Arrange pairs
    // the melody with its marks by index and relies on this order.
    std::ranges::stable_sort(notes, {}, &PlayedNote::start);
    return notes;
}

// Whether each note of the melody, in the order they are struck, carries the passing mark. A tied note is struck once.
std::vector<bool> PassingMarks(const std::string& score) {
    // Information fields and directives hold letters that would otherwise be read as notes.
    static const std::regex header(R"(^([A-Za-z]:|%))");
    // Quoted text is matched first and whole, so the letters of a chord symbol such as "Am" are
    // not taken for notes. Rests match nothing.
    static const std::regex token(R"re("[^"]*"|[\^=_]*[A-Ga-g][,']*[0-9]*/*[0-9]*-?)re");
    std::vector<bool> marks;
    bool isMarked = false;
    bool isTied = false;
    for (const std::string& line : Split(score, '\n')) {
        if (std::regex_search(line, header)) continue;
        for (auto match = std::sregex_iterator(line.begin(), line.end(), token); match != std::sregex_iterator();
             ++match) {
            const std::string text = match->str();
            if (text.starts_with('"')) {
                // The mark waits for the next note, even with a chord symbol in between.
                isMarked = isMarked || text == passingMark;
                continue;
            }
            // A note after a tie adds no entry: `B3-|B ^G "_pass"A|` has four written notes but
            // gives three marks, false, false, true. The tie also holds across bar lines and line
            // ends.
            if (!isTied) marks.push_back(isMarked);
            isMarked = false;
            isTied = text.ends_with('-');
        }
    }
    return marks;
}

const char* PitchName(int key) {
    static constexpr const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    return names[key % 12];
}

std::string NoteName(int key) {
    // Middle C, key 60, is C4, and key 80 is G#5.
    return fmt::format("{}{}", PitchName(key), key / 12 - 1);
}

// Octaves are ignored and the order does not matter: 80 against 67 is 13 apart and folds to 1,
// while 67 against 80 folds to 11. A major seventh therefore counts too.
bool IsSemitone(int a, int b) {
    const int interval = ((a - b) % 12 + 12) % 12;
    return interval == 1 || interval == 11;
}

bool Sounds(const PlayedNote& note, double at) {
    return note.start <= at + together && note.end > at + together;
}

}  // namespace

Arrangement Arrange(const std::string& sheet) {
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "sheet.abc", AsBytes(sheet));
    const std::string command = fmt::format(
        "cd '{}' && awk -v folder=. -f '{}' sheet.abc >seconds 2>log && abc2midi lead.abc -o lead.mid >>log 2>&1 && "
        "abc2midi road.abc -o road.mid >>log 2>&1",
        folder.Path().string(), (SourceFolder() / "tools/assets/arrange.awk").string());
    // abc2midi reports success whatever happens, so its words are checked too.
    const int status = std::system(command.c_str());
    // The log is missing if the shell could not enter the folder; the status alone then tells of
    // the failure.
    const std::string log = FileExists(folder.Path() / "log") ? AsText(ReadFile(folder.Path() / "log")) : "";
    if (status != 0 || std::regex_search(log, std::regex("error|warning", std::regex::icase))) {
        throw std::runtime_error("the arranger failed: " + log);
    }

    Arrangement arrangement;
    arrangement.melody = NotesOf(folder.Path() / "lead.mid");
    arrangement.road = NotesOf(folder.Path() / "road.mid");
    const std::vector<bool> marks = PassingMarks(AsText(ReadFile(folder.Path() / "lead.abc")));
    // Marks and notes are paired by position, so a single note too many or too few would shift
    // every later mark onto the wrong note.
    if (marks.size() != arrangement.melody.size()) {
        throw std::runtime_error(
            fmt::format("{} notes in the score, {} played", marks.size(), arrangement.melody.size()));
    }
    for (std::size_t i = 0; i < marks.size(); ++i) arrangement.melody[i].isPassing = marks[i];

    // Parts without a file are skipped. The backing is joined part by part and is not in order of
    // time as a whole.
    for (const char* part : {"keys", "pad", "arp", "bass"}) {
        if (!FileExists(folder.Path() / fmt::format("{}.mid", part))) continue;
        const std::vector<PlayedNote> notes = NotesOf(folder.Path() / fmt::format("{}.mid", part));
        arrangement.backing.insert(arrangement.backing.end(), notes.begin(), notes.end());
    }

    std::smatch meter;
    // The field must follow a line break and be written as a fraction; the first one found holds
    // for the whole song.
    if (!std::regex_search(sheet, meter, std::regex(R"(\nM:([0-9]+)/([0-9]+))"))) throw std::runtime_error("no meter");
    const int beats = std::stoi(meter[1]);
    const int unit = std::stoi(meter[2]);
    // 6/8 gives a bar of 3 quarters with strong beats 1.5 apart, 4/4 gives 4 and 2, and 3/4 gives
    // 3 and 3.
    arrangement.barLength = 4.0 * beats / unit;
    // Compound time falls in dotted quarters, four beats in halves; any other bar has its one strong beat.
    if (unit == 8 && beats % 3 == 0) {
        arrangement.strongBeatGap = 1.5;
    } else if (beats == 4) {
        arrangement.strongBeatGap = arrangement.barLength / 2;
    } else {
        arrangement.strongBeatGap = arrangement.barLength;
    }
    return arrangement;
}

std::vector<std::string> Clashes(const Arrangement& arrangement) {
    const double gap = arrangement.strongBeatGap;
    // Shifting by the tolerance before taking the remainder accepts onsets slightly early as well
    // as late: with a gap of 2, 1.98 becomes 2.01 and leaves 0.01, where an unshifted remainder
    // would be 1.98.
    const auto isStrong = [&](double at) {
        const double offset = std::fmod(at + together, gap);
        return offset < 2 * together;
    };
    // Bars count from 1 and the place within the bar is in quarters from 0, so 6 in 4/4 reads "bar
    // 2 at 2". Rounding to 48ths keeps both sixteenths and triplets.
    const auto where = [&](double at) {
        const int bar = static_cast<int>(std::floor((at + together) / arrangement.barLength));
        return fmt::format("bar {} at {:g}", bar + 1, std::round((at - bar * arrangement.barLength) * 48) / 48);
    };

    std::vector<std::string> clashes;
    for (const PlayedNote& note : arrangement.melody) {
        if (note.isPassing) continue;
        std::set<int> against;
        for (const PlayedNote& backing : arrangement.backing) {
            if (!Sounds(backing, note.start) || !IsSemitone(note.key, backing.key)) continue;
            // A held backing note under a weak beat is let pass; the rub counts there only if both
            // are struck together.
            if (isStrong(note.start) || std::abs(backing.start - note.start) < together) against.insert(backing.key);
        }
        if (against.empty()) continue;
        std::string names;
        for (const int key : against) names += " " + NoteName(key);
        clashes.push_back(
            fmt::format("{}: the melody's {} against{} in the band", where(note.start), NoteName(note.key), names));
    }

    const double end = arrangement.melody.empty() ? 0 : arrangement.melody.back().end;
    for (double beat = 0; beat < end; beat += arrangement.barLength) {
        // The note may have been held over from the bar before. A bar that opens with a rest has
        // nothing to check.
        const auto note = std::ranges::find_if(arrangement.melody, [&](const auto& n) { return Sounds(n, beat); });
        if (note == arrangement.melody.end() || note->isPassing) continue;
        // What sounds on the beat or is struck before the next, or in the whole bar where the parts play too few notes.
        std::set<int> chord;
        // The second, wider reach is tried only when the first yields fewer than three pitch
        // classes.
        for (const double reach : {gap, arrangement.barLength}) {
            for (const PlayedNote& backing : arrangement.backing) {
                if (Sounds(backing, beat) ||
                    (backing.start > beat - together && backing.start < beat + reach - together)) {
                    chord.insert(backing.key % 12);
                }
            }
            if (chord.size() >= 3) break;
        }
        // A bare fifth does not tell the chord; what clashes with it is found above.
        if (chord.size() < 3 || chord.contains(note->key % 12)) continue;
        std::string names;
        for (const int key : chord) names += fmt::format(" {}", PitchName(key));
        clashes.push_back(fmt::format("{}: the melody's {} is not in the band's chord ({} )", where(beat),
                                      NoteName(note->key), names));
    }
    return clashes;
}
