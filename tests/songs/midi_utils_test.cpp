/*
 * Checks how raw times become notes with a class for the gap before each, how equal classes form
 * runs, and how the survey turns both into a score. NotesAt supplies the notes for all of it, with
 * a start at 3 s and a smallest gap of 0.125 s, so times before 3 never count.
 */
#include "songs/midi_utils.h"

#include <gmock/gmock.h>

#include "songs/midi_data.h"

namespace {

using enum NoteType;
using testing::ElementsAre;

std::vector<NoteData> NotesAt(const std::vector<float>& times) {
    Velmora::Data::NoteList content;
    for (const float time : times) content.push_back({.timeAppear = time});
    return MidiUtils::ConvertNotesTo(content, {.gameBeginTime = 3, .deltaTimeSkip = 0.125f});
}

TEST(MidiUtils, DropsNotesThatComeTooEarlyOrTooClose) {
    using testing::_;
    using testing::FieldsAre;
    // Both limits are inclusive: 3 and 3.125 stay, while the second 3, 3.05 and 3.1 are dropped.
    // Indices are counted over the kept notes, and the first note's gap is its time from zero.
    EXPECT_THAT(NotesAt({1, 2.9f, 3, 3, 3.05f, 3.125f, 3.1f}),
                ElementsAre(FieldsAre(0, 3, 0, START, 3, 1), FieldsAre(1, 3.125f, 0, _, 0.125f, 1)));
}

TEST(MidiUtils, ClassifiesGapsByTheSmallestOne) {
    // In the first row the unit is 0.25 s, so a gap of 0.5 is X2 and one of 1.0 is X4. In the
    // second it is 0.2 s, half of 0.4. The endings S and E mark where a run of one class starts
    // and ends.
    const std::pair<std::vector<float>, std::vector<NoteType>> cases[] = {
        {{3, 3.5f, 4, 4.25f, 4.5f, 4.75f, 5.75f}, {START, X2S, X2E, X1S, X1, X1E, X4S}},
        // The smallest gap is long, so the unit is half of it.
        {{3, 3.4f, 3.8f, 4.6f}, {START, X2S, X2E, X4S}},
        // Gaps of 1, 2.5, 4.5, 8.5 and 9 units; the first note counts as X1.
        {{3, 3.25f, 3.875f, 5, 7.125f, 9.375f}, {START, X1E, X2, X4, X8, X16S}},
    };
    for (const auto& [times, expected] : cases) {
        std::vector<NoteType> types;
        for (const NoteData& note : NotesAt(times)) types.push_back(note.noteType);
        EXPECT_EQ(types, expected);
    }
}

TEST(MidiUtils, GroupsFinishedRunsByAscendingClass) {
    const auto runs = MidiUtils::GetComboData(NotesAt({3, 3.5f, 4, 4.25f, 4.5f, 4.75f, 5.75f, 6, 6.25f, 7.25f, 8.25f}));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::tie(runs[0].name, runs[0].noteType), std::tuple("X1", X1));
    // The numbers are indices of notes. The lone X4 at 5.75 s is no run, and the two that end the
    // song are not listed because no other class follows them.
    EXPECT_THAT(runs[0].comboDataStrings, ElementsAre("3-4-5", "7-8"));
    EXPECT_EQ(std::tie(runs[1].name, runs[1].noteType), std::tuple("X2", X2));
    EXPECT_THAT(runs[1].combos, ElementsAre(ElementsAre(1, 2)));
}

TEST(DifficultySurvey, ScoresAnEvenSlowSongByItsLengthAlone) {
    const MidiData song = SurveyNotes(NotesAt({3, 3.5f, 4, 4.5f, 5}), 0.1f, 0.05f);
    EXPECT_EQ(song.minDeltaTimePoint, 1);
    // 5 s at a weight of 25 make 125, scaled by 0.1.
    EXPECT_FLOAT_EQ(song.totalPoint, 12.5f);
}

TEST(DifficultySurvey, WeighsSmallGapsAndRunsAndReportsThem) {
    const MidiData song = SurveyNotes(NotesAt({3, 3.5f, 4, 4.25f, 4.5f, 4.75f, 5.75f, 6, 6.25f, 8}), 0.1f, 0.05f);
    // With a weight of 25: 1250 + 2500 + 200 + 19531.25, then 72 for the runs of X1 and 12 for that of X2.
    EXPECT_FLOAT_EQ(song.totalPoint, 2356.525f);
    // The brackets hold the length of each run in notes. 10 notes in 8 s are 1.25, shown as 1.3,
    // whereas printf would round this exact tie to 1.2.
    EXPECT_EQ(song.log,
              "Points:\t23565\nNotes:\t10 notes\nMinDelta:\t250 ms\nX1=2  [3-2]\nX2=1  [2]\nDuration:\t8 s\n"
              "NotePerLength:\t1.3 notes/s\n");
}

}  // namespace
