/*
 * Analyses synthetic plucked songs whose onset times are known and compares the events with them.
 * Each kind of analysis that is asked for yields one track, so the tests find their events by
 * position. The choice between close onsets is tested apart from any sound, with made-up
 * strengths.
 */
#include "songs/import/audio_analysis.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/song_files.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

std::vector<double> TimesOf(const std::vector<AnalysisEvent>& events) {
    std::vector<double> times;
    times.reserve(events.size());
    for (const AnalysisEvent& event : events) times.push_back(event.timestamp);
    return times;
}

TEST(AudioAnalysis, HearsOnsetsWithinFifteenMillisecondsAtEverySampleRate) {
    const std::vector<double> plucks = EvenTimes(0.5, 0.3137, 12);
    for (const int frequency : {8000, 11025, 22050, 32000, 44100, 48000}) {
        // The plucks lie 0.3137 s apart, well over the gap of 0.15 s, so none may be dropped for
        // being close to another.
        const auto tracks = AnalyseAudio(ClipSound(MakePluckedSong(plucks, frequency)), {.onsetGap = 0.15f});
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_THAT(TimesOf(tracks[0].events), Pointwise(DoubleNear(0.015), plucks)) << frequency;
    }
}

TEST(AudioAnalysis, HearsTheTempoAndTheTuneWhenAsked) {
    const auto tracks = AnalyseAudio(ClipSound(MakePluckedSong(EvenTimes(0.5, 0.5, 30))), {true, true, false});
    ASSERT_EQ(tracks.size(), 2u);
    const AnalysisEvent& beat = tracks[0].events.at(tracks[0].events.size() / 2);
    EXPECT_NEAR(beat.bpm, 120, 3);
    // The remainder is the signed distance to the nearest half second: a beat at 0.98 gives -0.02,
    // where a plain modulo would give 0.48.
    EXPECT_NEAR(std::remainder(beat.timestamp, 0.5), 0, 0.05);

    std::vector<AnalysisEvent> tune = tracks[1].events;
    // Fragments under 0.1 s go first, since the comparison below pairs the events with the 30
    // plucks one by one.
    std::erase_if(tune, [](const AnalysisEvent& event) { return event.length < 0.1f; });
    ASSERT_EQ(tune.size(), 30u);
    EXPECT_THAT((std::array{tune[0].pitchClass, tune[1].pitchClass, tune[2].pitchClass, tune[3].pitchClass}),
                ElementsAre(0, 4, 7, 9));
    EXPECT_THAT(TimesOf(tune), Pointwise(DoubleNear(0.05), EvenTimes(0.5, 0.5, 30)));
}

TEST(AudioAnalysis, OfCloseOnsetsKeepsTheStrongestTogether) {
    const auto onset = [](float time, float strength) {
        return AnalysisEvent{.timestamp = time, .strength = strength};
    };
    const std::vector onsets = {onset(1, 1), onset(1.125f, 5),                    // A grace note before the beat.
                                onset(2, 4), onset(2.125f, 5), onset(2.25f, 4),   // Two outweigh one.
                                onset(3, 1), onset(3.125f, 5), onset(3.25f, 1)};  // Unless they are faint.
    // Onsets 0.125 s apart exclude each other, but those 0.25 s apart may both stay. So 4 + 4
    // beats the 5 between them, while 1 + 1 does not.
    EXPECT_THAT(TimesOf(KeepStrongestOnsets(onsets, 0.15f)), ElementsAre(1.125, 2, 2.25, 3.125));
}

TEST(AudioAnalysis, ProgressRisesThroughAllPassesUntilItIsCancelled) {
    std::vector<float> shares;
    const auto tracks =
        AnalyseAudio(ClipSound(MakePluckedSong(EvenTimes(0.5, 0.5, 2))), {true, true, true}, [&](float share) {
            shares.push_back(share);
            // Returning false cancels the analysis, so the last share heard must be the one that
            // reached 0.9. A share that started again with each pass would break the sorted order.
            return share < 0.9f;
        });
    EXPECT_TRUE(tracks.empty());
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_NEAR(shares.back(), 0.9, 0.01);
}

}  // namespace
