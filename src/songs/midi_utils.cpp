/*
 * Turns raw note times into playable notes and gives each a rhythm class from its gap to the note
 * before. The Convert functions collect times, PlayableNotes filters and numbers them, and
 * UpdateNoteType takes the smallest gap as the unit and classifies the notes in order. Classifying
 * a note can also rewrite the one before it, because only a change of class shows that a run has
 * ended. GetComboData needs that finished pass, as it collects runs by their S and E marks.
 */
#include "songs/midi_utils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "data/debug_mode.h"
#include "smf/channel_events.h"

namespace MidiUtils {

namespace {

// A song whose smallest gap is longer than this has no X1 notes: its unit is half that gap.
constexpr float defaultLongestX1 = 0.3f;
constexpr float highestLongestX1 = 0.5f;

constexpr int placesInClass = 3;
enum class Place { First, Within, Last };

// START falls into the class of X1.
int ClassOf(NoteType type) {
    // Integer division drops the fraction: START, -1, gives class 0, and X4S, 6, gives class 2.
    return static_cast<int>(type) / placesInClass;
}

// Not for START: -1 % 3 is -1, which is no Place, so GetComboData filters START out first.
Place PlaceOf(NoteType type) {
    return static_cast<Place>(static_cast<int>(type) % placesInClass);
}

NoteType Next(NoteType type) {
    return static_cast<NoteType>(static_cast<int>(type) + 1);
}

// Rounds the gap to whole units, then goes up to the next power of two: 2.5 units round to 2 and
// give X2S, while 2.6 round to 3 and give X4S. From 9 units on it is X16S, however long the gap.
NoteType RunStartFor(float gapInUnits) {
    const double units = std::nearbyint(double{gapInUnits});  // Halves go to the even neighbour.
    if (units > 8) return NoteType::X16S;
    if (units > 4) return NoteType::X8S;
    if (units > 2) return NoteType::X4S;
    return units > 1 ? NoteType::X2S : NoteType::X1S;
}

std::vector<NoteData> PlayableNotes(std::span<const float> moments, NoteLimits limits) {
    std::vector<NoteData> notes;
    float last = 0;
    std::size_t late = 0;
    for (const float time : moments) {
        // Written as a negation so that a NaN time is left out as well.
        if (!(time <= limits.songSeconds)) {
            ++late;
            continue;
        }
        // The gap runs from the last kept note, or from 0 before there is one. With deltaTimeSkip
        // 0.1, the times 0.5, 0.55 and 0.62 keep 0.5 and 0.62, and the latter gets deltaTime 0.12.
        if (time < limits.gameBeginTime || time - last < limits.deltaTimeSkip) continue;
        notes.push_back({.index = static_cast<int>(notes.size()), .atTime = time, .deltaTime = time - last});
        last = time;
    }
    if (late > 0) {
        DebugMode::Log(
            fmt::format("Left out {} notes after the end of the song at {:.1f} s", late, limits.songSeconds));
    }
    UpdateNoteType(notes);
    return notes;
}

void AddRun(NoteComboData& runs, NoteType start, const std::vector<int>& indexes) {
    runs.name = fmt::format("X{}", 1 << ClassOf(start));
    runs.noteType = Next(start);
    runs.combos.push_back(indexes);
    runs.comboDataStrings.push_back(fmt::to_string(fmt::join(indexes, "-")));
}

}  // namespace

std::vector<NoteData> ConvertMidiTo(const Smf::MidiTrack& midi, NoteLimits limits) {
    std::vector<float> moments;
    for (const auto* note : midi.MessagesOf<Smf::Events::NoteOnEvent>()) {
        // Notes of a chord share one time and become one moment. Only the moment before is
        // compared, so equal times must follow each other.
        if (moments.empty() || moments.back() != note->atTime) moments.push_back(note->atTime);
    }
    return PlayableNotes(moments, limits);
}

std::vector<NoteData> ConvertNotesTo(std::span<const Velmora::Data::NoteData> data, NoteLimits limits) {
    std::vector<float> moments;
    for (const auto& note : data) moments.push_back(note.timeAppear);
    return PlayableNotes(moments, limits);
}

float GetMinDeltaTime(std::span<const NoteData> data) {
    if (data.empty()) return 0;
    // Times must ascend, or a negative difference would come out as the smallest gap.
    float smallest = data.front().atTime;
    for (std::size_t i = 1; i < data.size(); ++i) smallest = std::min(smallest, data[i].atTime - data[i - 1].atTime);
    return smallest;
}

std::vector<NoteData> RemoveTimeDelta(std::vector<NoteData> data, float skipMinDelta) {
    std::ranges::stable_sort(data, {}, &NoteData::atTime);
    std::vector<NoteData> kept;
    for (const NoteData& note : data) {
        if (kept.empty() || note.atTime - kept.back().atTime >= skipMinDelta) kept.push_back(note);
    }
    return kept;
}

std::vector<NoteData> TimeToNoteDatas(std::span<const float> data, float skipMinDelta) {
    std::vector<NoteData> notes;
    for (const float time : data) notes.push_back({.atTime = time});
    notes = RemoveTimeDelta(std::move(notes), skipMinDelta);
    UpdateNoteType(notes);
    return notes;
}

std::vector<NoteData>& UpdateNoteType(std::vector<NoteData>& data) {
    const float smallestGap = GetMinDeltaTime(data);
    NoteData* previous = nullptr;
    for (NoteData& note : data) {
        UpdateNoteTypeByMinDurationX1(note, previous, smallestGap, defaultLongestX1);
        previous = &note;
    }
    return data;
}

void UpdateNoteTypeByMinDurationX1(NoteData& curr, NoteData* pre, float currMinDur, float minDeltaX1) {
    // A limit that is not above 0 and at most 0.5 is replaced by 0.3. With 0.3, a smallest gap of
    // 0.4 s makes the unit 0.2 s, so that gap counts as two units, X2; a smallest gap of 0.25 s is
    // itself the unit, X1.
    const float longestX1 = minDeltaX1 > 0 && minDeltaX1 <= highestLongestX1 ? minDeltaX1 : defaultLongestX1;
    UpdateNoteTypeByDurationScale(curr, pre, longestX1 < currMinDur ? currMinDur / 2 : currMinDur);
}

void UpdateNoteTypeByDurationScale(NoteData& curr, NoteData* pre, float minDuration) {
    if (!pre) {
        curr.noteType = NoteType::START;
        return;
    }
    // Take gaps of 1, 1 and 2 units after the first note. The first two share START's class and
    // become X1; the third opens X2S and turns the X1 before it into X1E.
    const NoteType start = RunStartFor(curr.deltaTime / minDuration);
    const bool continuesRun = ClassOf(start) == ClassOf(pre->noteType);
    curr.noteType = continuesRun ? Next(start) : start;
    // An S that nothing followed becomes the plain value, and a plain value becomes the run's E.
    if (!continuesRun && pre->noteType != NoteType::START) pre->noteType = Next(pre->noteType);
}

std::vector<NoteComboData> GetComboData(std::span<const NoteData> data) {
    std::map<NoteType, NoteComboData> runsByStart;
    NoteType openStart = NoteType::START;
    std::vector<int> openRun;
    for (const NoteData& note : data) {
        if (note.noteType < NoteType::X1S || note.noteType > NoteType::X16E) continue;
        const Place place = PlaceOf(note.noteType);
        if (place == Place::First) {
            openStart = note.noteType;
            openRun.assign(1, note.index);
        } else if (!openRun.empty() && (place == Place::Last || note.noteType == Next(openStart))) {
            openRun.push_back(note.index);
            // Only an E stores a run, and the exchange empties openRun for the next one. X2S, X2,
            // X2E at indexes 3, 4, 5 are stored as "3-4-5" under X2; a run still open after the
            // last note is not reported.
            if (place == Place::Last) AddRun(runsByStart[openStart], openStart, std::exchange(openRun, {}));
        }
    }
    std::vector<NoteComboData> combos;
    combos.reserve(runsByStart.size());
    for (auto& [start, runs] : runsByStart) combos.push_back(std::move(runs));
    return combos;
}

}  // namespace MidiUtils
