#include "engine/audio/audio_clock.h"

#include <random>

#include <gtest/gtest.h>

namespace {

constexpr int bufferFrames = 512;
constexpr double bufferSeconds = static_cast<double>(bufferFrames) / AudioClock::sampleRate;

TEST(AudioClock, RunsEvenlyWhateverTheCardDoes) {
    struct Card {
        const char* name;
        int buffersAtOnce;
        double secondsBetween;
    };
    const Card cards[] = {{"steady", 1, bufferSeconds},
                          {"in bursts", 6, 6 * bufferSeconds},
                          {"never waiting", 20, 0.001},
                          {"stalling again and again", 1, 0.4},
                          {"absent", 0, 1}};
    for (const Card& card : cards) {
        std::mt19937 random(1);
        std::uniform_real_distribution lateness(0.0, 0.0009);
        AudioClock clock;
        double nextCall = 0, last = 0;
        for (int frame = 1; frame <= 3600; ++frame) {
            for (; nextCall + 0.001 < frame / 60.0; nextCall += card.secondsBetween) {
                const double time = nextCall + lateness(random);
                for (int i = 0; i < card.buffersAtOnce; ++i) clock.TakeFrames(bufferFrames, time);
            }
            const double now = clock.Read(frame / 60.0);
            ASSERT_NEAR(now - last, 1 / 60.0, frame < 240 ? 0.001 : 0.0001) << card.name << ", frame " << frame;
            last = now;
        }
        EXPECT_NEAR(last, 60, 0.07) << card.name;
    }
}

}  // namespace
