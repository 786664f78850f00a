/*
 * Runs the advert manager against a scripted network and checks what callers are answered, which
 * states are announced, and what happens to game time and music meanwhile. A test sets up the
 * network's behaviour, launches, requests an advert and lets the host run so that the answer can
 * arrive. Answers to requests and announced state changes go into two separate lists.
 */
#include <algorithm>

#include "engine/frame_time.h"
#include "music/music_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/inert_wrappers.h"
#include "services/ads/iron_helper.h"
#include "services_fixture.h"
#include "support/tones.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = ScriptedAds::Outcome;

constexpr const char* appKey = "secret-app-key";

class AdsTest : public ServicesFixture {
protected:
    void LaunchWith(AdMobile network = AdMobile::IRONSOURCE) {
        Launch([&](SceneObject& object) {
            object.Add<MusicManager>();
            // Both network wrappers are added below, so this value decides which one the manager
            // uses.
            object.Add<AdsManager>().adNetWork = network;
            object.Add<IronHelper>().appIdANDROID = appKey;
            object.Add<MaxHelper>();
            AdsManager::OnStateChanged().Subscribe(object, [this](AdType type, AdEvent event, auto&&...) {
                states.push_back(NameOf(type) + " " + NameOf(event));
            });
        });
        // A song has to be playing, or pausing and resuming could not be observed.
        MusicManager::Init(nullptr, AudioClip::FromPcm("song", MakeTone(20, 440, 0.5, 8000)), true);
        host.Run(1.5);
    }

    AdCallback Note() {
        // Requests share one list, so a request answered twice shows up as an extra entry.
        return [this](AdEvent answer) { answers.push_back(NameOf(answer)); };
    }
    void RequestVideo() { AdsManager::ShowVideoReward(Note(), "OnUnlock", "song"); }

    void RequestInterstitialAfter(double seconds) {
        // Moves the calendar date without running frames, so the long waits between interstitials
        // cost no simulated play.
        host.SetDate(host.Date().AddSeconds(seconds));
        AdsManager::ShowInterstitial(Note(), "Break", "");
        host.Run(1);
    }

    auto VideoLoads() const { return std::ranges::count(ads.loads, AdType::VideoReward); }
    static AudioSource& Music() { return *MusicManager::AudioSourceReal(); }

    ScriptedAds& ads = services.ads;
    std::vector<std::string> answers;
    std::vector<std::string> states;
};

TEST_F(AdsTest, AVideoHoldsTimeAndMusicAndIsAnsweredOnceByHowItEnded) {
    const std::pair<Outcome, std::string> cases[] = {
        {Outcome::Watched, "Success"}, {Outcome::ClosedEarly, "Close"}, {Outcome::Fails, "Fail"}};
    LaunchWith();
    // Keeps the video open until End is called, which lets the test look at the paused state.
    ads.outcome = Outcome::StaysOpen;
    for (const auto& [ending, answer] : cases) {
        answers.clear();
        RequestVideo();
        host.Step();
        const double gameTime = Time::Now();
        const float musicTime = MusicManager::AudioTime();
        host.Run(2);
        EXPECT_EQ(Time::Now(), gameTime);
        EXPECT_EQ(MusicManager::AudioTime(), musicTime);
        EXPECT_THAT(answers, IsEmpty());

        ads.End(ending);
        host.Run(1);
        EXPECT_THAT(answers, ElementsAre(answer));
        // Just the second after the ending may count. Had the two seconds under the video leaked
        // in, the difference would be 3.
        EXPECT_NEAR(Time::Now() - gameTime, 1, 0.05);
        EXPECT_NEAR(MusicManager::AudioTime() - musicTime, 1, 0.05);
    }
}

TEST_F(AdsTest, ResumesOnlyWhatAnAdvertHasPaused) {
    LaunchWith();
    MusicManager::Pause();
    // Failed loads arrive with no advert open, and must not restart music that was paused
    // beforehand.
    ads.rewarded.loadFailed.Raise("No fill");
    ads.interstitial.loadFailed.Raise("No fill");
    host.Run(4);
    EXPECT_FALSE(Music().IsPlaying());

    RequestVideo();
    // This failure concerns the other advert type, so time has to stay stopped for the open video.
    ads.interstitial.loadFailed.Raise("No fill");
    EXPECT_EQ(Time::Scale(), 0);
    host.Run(1);
    EXPECT_THAT(answers, ElementsAre("Success"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AdsTest, AWatchedVideoIsRewardedThoughTheNextOneFailsToLoad) {
    LaunchWith();
    RequestVideo();
    // The three events come with no frame between them, so the failed load must not overwrite the
    // success already earned.
    ads.rewarded.succeeded.Raise("");
    ads.rewarded.closed.Raise();
    ads.rewarded.loadFailed.Raise("No fill");
    host.Step();
    EXPECT_THAT(answers, ElementsAre("Success"));
}

TEST_F(AdsTest, StartsTheNetworkOnceAndKeepsItsKeyOutOfTheLogs) {
    LaunchWith();
    // A repeated Init and a repeated network signal must neither pass the key on again nor double
    // the states listed below.
    AdsManager::Init();
    ads.initialized.Raise();
    host.Step(3);
    states.clear();
    RequestVideo();
    host.Run(1);

    EXPECT_THAT(ads.appKeys, ElementsAre(appKey));
    EXPECT_THAT(states, ElementsAre("VideoReward Show", "VideoReward Success", "VideoReward Load"));
    // Proves that the start was logged at all, so the key's absence below means something.
    EXPECT_TRUE(host.HasLogged("[IRON] Init: "));
    EXPECT_FALSE(host.HasLogged(appKey));
    EXPECT_THAT(DebugMode::LogData(), testing::Not(testing::HasSubstr(appKey)));
}

TEST_F(AdsTest, ReloadsThreeTimesAndAgainOnceARequestHasWaitedInVain) {
    // Set before the launch because the first load happens during it.
    ads.canLoad = false;
    LaunchWith();
    host.Run(30);
    // One first attempt and three retries.
    EXPECT_EQ(VideoLoads(), 4);

    ads.canLoad = true;
    RequestVideo();
    // The request is still waiting at 2.9 seconds and has been given up by 3.4. Giving up starts a
    // new load, which serves the second request.
    host.Run(2.9);
    EXPECT_THAT(answers, IsEmpty());
    host.Run(0.5);
    RequestVideo();
    host.Run(1);
    EXPECT_THAT(answers, ElementsAre("NotAvailable", "Success"));
}

TEST_F(AdsTest, LoadsNothingOffline) {
    host.network = Reachability::NotReachable;
    LaunchWith();
    EXPECT_THAT(states, ElementsAre("VideoReward NotInternet", "Interstitial NotInternet"));
    EXPECT_THAT(ads.loads, IsEmpty());
}

TEST_F(AdsTest, InterstitialsWaitLongerAfterEachAdvert) {
    LaunchWith();
    // Requests come in pairs, the first too early and the second just late enough. After the first
    // advert 28 seconds is too short, and after the second even 43 is. A refusal does not restart
    // the wait, or the second of each pair would fail too.
    for (const double seconds : {41.0, 2.0, 28.0, 1.0, 43.0, 1.0}) RequestInterstitialAfter(seconds);
    EXPECT_THAT(answers, ElementsAre("NotTime", "Success", "NotTime", "Success", "NotTime", "Success"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, ANetworkWithNothingBehindItGrantsNothingAndPausesNothing) {
    LaunchWith(AdMobile::MAX);
    RequestVideo();
    // Long enough to outlast the wait for a video that is not loaded.
    host.Run(3.5);
    EXPECT_THAT(answers, ElementsAre("Fail"));
    EXPECT_THAT(ads.shown, IsEmpty());
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
