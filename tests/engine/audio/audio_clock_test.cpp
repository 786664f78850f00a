/*
 * Plays the part of a sound card and a game loop on simulated time: the card asks AudioClock for
 * frames with TakeFrames, and each game frame asks it for the time with Read. The first test gives
 * the clock a range of ill-behaved cards and checks that its time advances evenly. The second also
 * keeps a queue of when each buffer becomes audible and compares the clock with it. Fixed seeds
 * make the jitter repeatable.
 */
#include "engine/audio/audio_clock.h"

#include <deque>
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
    // Bursts of six every six buffer lengths keep the right average, 20 buffers a millisecond are
    // far too many, one in 0.4 seconds is far too few, and zero means that TakeFrames is not
    // called.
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
            // The lateness stays below 0.0009, so the 0.001 here keeps every time given to
            // TakeFrames earlier than the Read that follows.
            for (; nextCall + 0.001 < frame / 60.0; nextCall += card.secondsBetween) {
                const double time = nextCall + lateness(random);
                for (int i = 0; i < card.buffersAtOnce; ++i) clock.TakeFrames(bufferFrames, time);
            }
            const double now = clock.Read(frame / 60.0);
            ASSERT_NEAR(now - last, 1 / 60.0, frame < 240 ? 0.001 : 0.0001) << card.name << ", frame " << frame;
            last = now;
        }
        // The steps alone could hide a drift: 0.0001 in each of the last 3361 frames adds up to
        // 0.34 seconds.
        EXPECT_NEAR(last, 60, 0.07) << card.name;
    }
}

// A stretch of a card's buffers, each heard `heardAfter` seconds after the card asks for it. A card that broke up or
// stalled may come back with longer ones.
struct Stretch {
    double silentBefore;
    int frames;
    double heardAfter;
};

// The clock reads what is heard, moves on evenly whatever the card does, and the music that it mixes has no skip.
TEST(AudioClock, ReadsWhatIsHeardWhateverTheCardBuffers) {
    constexpr double longDelay = (2048.0 - bufferFrames) / AudioClock::sampleRate;
    const std::vector<std::pair<const char*, std::vector<Stretch>>> cards = {
        {"short buffers", {{0, bufferFrames, 0}}},
        {"long buffers", {{0, 2048, longDelay}}},
        {"longer than asked for", {{0, 4096, 2 * longDelay}}},
        {"heard early", {{0, 256, -0.005}}},
        {"growing after breaking up", {{0, bufferFrames, 0}, {0.03, 2048, longDelay}}},
        {"opened again after a stall", {{0, 2048, longDelay}, {0.6, 4096, 2 * longDelay}}},
    };
    constexpr double stretchSeconds = 10;
    // A card that starts afresh is believed once it has kept time for a while; the clock is steered gently toward one
    // whose delay changes while it plays.
    constexpr double freshSettleSeconds = 1;
    constexpr double changeSettleSeconds = 4;
    constexpr double frameSeconds = 1 / 60.0;
    for (const auto& [name, stretches] : cards) {
        std::mt19937 random(2);
        std::uniform_real_distribution lateness(0.0, 0.0009);
        AudioClock clock;
        struct Heard {
            double from;
            std::int64_t firstFrame;
        };
        std::deque<Heard> heard;
        double monotonic = 0, frameTime = 0, lastNow = 0;
        std::int64_t nextFrame = 0;
        for (const Stretch& stretch : stretches) {
            monotonic += stretch.silentBefore;
            const bool isSkipAllowed = stretch.silentBefore > 0.1;
            // nextFrame is still 0 before the first stretch, so that one counts as a fresh start,
            // as does a gap above 0.1 seconds: 0.6 does, 0.03 does not.
            const double settled =
                monotonic + (isSkipAllowed || nextFrame == 0 ? freshSettleSeconds : changeSettleSeconds);
            const double end = monotonic + stretchSeconds;
            const double bufferSeconds = static_cast<double>(stretch.frames) / AudioClock::sampleRate;
            clock.SetOutputDelay(stretch.heardAfter);
            for (; monotonic < end; monotonic += bufferSeconds) {
                // The game's frames until the card's next call.
                for (; frameTime + frameSeconds <= monotonic; frameTime += frameSeconds) {
                    const double now = clock.Read(frameTime + frameSeconds);
                    // Even while it is steered, the clock may run at most 5.1% fast or slow.
                    ASSERT_NEAR(now - lastNow, frameSeconds, 0.051 * frameSeconds) << name << " at " << frameTime;
                    lastNow = now;
                    while (heard.size() > 1 && heard[1].from <= frameTime + frameSeconds) heard.pop_front();
                    if (frameTime < settled || heard.empty()) continue;
                    // The loop above has dropped buffers until the front one is the last to have
                    // become audible, so its first frame plus the time since then is what sounds
                    // now.
                    const double playing = static_cast<double>(heard.front().firstFrame) / AudioClock::sampleRate +
                                           (frameTime + frameSeconds - heard.front().from);
                    ASSERT_NEAR(now, playing, 0.001) << name << " at " << frameTime;
                }
                const std::int64_t first = clock.TakeFrames(stretch.frames, monotonic + lateness(random));
                if (nextFrame != 0 && !isSkipAllowed) {
                    ASSERT_EQ(first, nextFrame) << name << " skips music";
                }
                nextFrame = first + stretch.frames;
                // The true time goes in here, without the lateness that TakeFrames was given, so
                // the clock has to see through that jitter.
                heard.push_back({monotonic + stretch.heardAfter, first});
            }
        }
    }
}

}  // namespace
