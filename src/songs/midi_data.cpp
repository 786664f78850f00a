/*
 * Scores how hard a song is from its notes and writes a readable report of the figures.
 * SurveyNotes first collects runs, length and smallest gap, then derives the gap weight, which
 * Points multiplies into each part of the score. The steps must keep that order, as Points and
 * Report read the fields filled in before them.
 */
#include "songs/midi_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/number_format.h"
#include "songs/midi_utils.h"

namespace {

// From 1, for a song with no gap under 0.45 s, up to 100.
float GapWeight(float smallestGap) {
    constexpr float easyGap = 0.5f;
    constexpr float leastShortfall = 0.05f;
    const float shortfall = easyGap - smallestGap;
    // A smallest gap of 0.3 s falls short by 0.2, giving a factor of 4 and a weight of 16. Gaps
    // above 0.5 s make the shortfall negative and get factor 1. The cap holds the weight at 100
    // even for a negative gap.
    const float factor = shortfall >= leastShortfall ? 20 * std::min(shortfall, easyGap) : 1;
    return factor * factor;
}

// Each slower class counts half as much.
float ClassWeight(NoteType type) {
    switch (type) {
        case NoteType::X1: return 6.4f;
        case NoteType::X2: return 3.2f;
        case NoteType::X4: return 1.6f;
        case NoteType::X8: return 0.8f;
        case NoteType::X16: return 0.4f;
        case NoteType::X32: return 0.2f;
        case NoteType::X64: return 0.1f;
        // Runs of any other class add no points, though the report still lists them.
        default: return 0;
    }
}

float Points(const MidiData& song, float comboPointScale) {
    const float weight = song.minDeltaTimePoint;
    const float density = song.totalNote / song.totalTime;
    // With weight 1, 100 notes in 50 s give 50 + 1000 + 50 + 80 = 1180. The density part uses the
    // weight squared, so it grows faster than the others as gaps shrink.
    float points = weight * 50 + (weight * song.totalNote) * 10 + weight * song.totalTime +
                   (weight * (weight * (density * density))) * 20;
    for (const NoteComboData& runs : song.noteComboDatas) {
        const float classWeight = ClassWeight(runs.noteType);
        const float runCount = runs.combos.size();
        // The number of runs counts squared, their lengths singly. Three X8 runs of 4, 5 and 6
        // notes at weight 1 give 0.8 * 9 + 0.8 * 15 = 19.2, before the combo scale.
        points += classWeight * (weight * (runCount * runCount)) * comboPointScale;
        for (const auto& run : runs.combos) points += classWeight * (weight * run.size()) * comboPointScale;
    }
    return points;
}

std::string RunsLine(const NoteComboData& runs) {
    std::vector<std::size_t> lengths;
    lengths.reserve(runs.combos.size());
    for (const auto& run : runs.combos) lengths.push_back(run.size());
    return fmt::format("{}={}  [{}]\n", runs.name, lengths.size(), fmt::join(lengths, "-"));
}

std::string Report(const MidiData& song, float points) {
    std::string log = "Points:\t" + FormatNumber(points, "0") + "\n";
    log += "Notes:\t" + ToText(song.totalNote) + " notes\n";
    log += "MinDelta:\t" + FormatNumber(song.minDeltaTime * 1000, "0") + " ms\n";
    for (const NoteComboData& runs : song.noteComboDatas) log += RunsLine(runs);
    log += "Duration:\t" + FormatNumber(song.totalTime, "0") + " s\n";
    return log + "NotePerLength:\t" + FormatNumber(song.AvgNotePerLength(), "0.0") + " notes/s\n";
}

}  // namespace

// The last note's time is taken as the song's length, so the notes must be in time order.
MidiData SurveyNotes(std::span<const NoteData> notes, float totalPointScale, float comboPointScale) {
    MidiData song{.noteComboDatas = MidiUtils::GetComboData(notes),
                  .totalTime = notes.back().atTime,
                  .totalNote = static_cast<float>(notes.size()),
                  .minDeltaTime = MidiUtils::GetMinDeltaTime(notes)};
    song.minDeltaTimePoint = GapWeight(song.minDeltaTime);

    const float points = Points(song, comboPointScale);
    song.totalPoint = points * totalPointScale;
    // The report shows the points before scaling: at a scale of 0.1, a logged 1180 goes with a
    // total of 118.
    song.log = Report(song, points);
    return song;
}
