// How the sound card's delay follows from what the device agreed to, whatever the machine's sound driver.
#include "desktop/sound_card.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

void Fill(void*, std::uint8_t*, int) {}

// The device answers with buffers of its own size; a frame is heard 0.62 buffers after it is asked for, and the delay
// of the 512 frames that the latency setting was tuned with is already in the setting.
TEST(SoundCard, TakesTheDelayOfTheBufferThatTheCardGives) {
    struct Case {
        int givenFrames;
        double delaySeconds;
    };
    for (const auto [givenFrames, delaySeconds] : {Case{2048, 0.62 * 1536 / 44100}, Case{4096, 0.62 * 3584 / 44100},
                                                   Case{1024, 0.62 * 512 / 44100}, Case{512, 0}}) {
        SDL_AudioSpec asked{};
        const auto open = [&](const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained) {
            asked = wanted;
            obtained = wanted;
            obtained.samples = static_cast<Uint16>(givenFrames);
            return 7U;
        };
        int self = 0;
        const OpenedDevice opened = OpenDevice(open, Fill, &self);
        EXPECT_EQ(opened.id, 7U);
        EXPECT_NEAR(opened.outputDelay, delaySeconds, 1e-9) << givenFrames << " frames";
        EXPECT_EQ(asked.samples, 2048);
        EXPECT_EQ(asked.freq, 44100);
        EXPECT_EQ(asked.channels, 2);
        EXPECT_EQ(asked.userdata, &self);
    }
}

TEST(SoundCard, ADeviceThatDoesNotOpenHasNoDelay) {
    const auto refuse = [](const SDL_AudioSpec&, SDL_AudioSpec& obtained) {
        obtained.samples = 4096;
        return 0U;
    };
    const OpenedDevice opened = OpenDevice(refuse, Fill, nullptr);
    EXPECT_EQ(opened.id, 0U);
    EXPECT_EQ(opened.outputDelay, 0);
}

}  // namespace
