/*
 * Runs house adverts through AdsManager in a headless host and checks which answer reaches the
 * caller and when. A test starts an advert, lets host time pass, sometimes closes it early, then
 * uses ExpectClosedWith to see that the card is gone and the game clock runs again.
 */
#include <gmock/gmock.h>

#include "desktop/services/house_ads.h"
#include "engine/frame_time.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_helper.h"
#include "services/platform/platform_services.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertCardTest : public testing::Test {
protected:
    AdvertCardTest() {
        host.beforeLaunch = [] { PlatformServices::Get().ads = std::make_shared<HouseAds>(); };
        host.Launch([] {
            SceneObject& object = SceneObject::Create("Adverts");
            object.Add<AdsManager>().adNetWork = AdMobile::IRONSOURCE;
            object.Add<IronHelper>();
        });
        host.Run(0.5);
    }

    AdCallback Note() {
        return [this](AdEvent answer) { answers.push_back(NameOf(answer)); };
    }

    void WatchFor(double seconds) {
        AdsManager::ShowVideoReward(Note(), "OnUnlock", "song");
        host.Run(seconds);
    }

    void ExpectClosedWith(const std::string& answer) {
        host.Run(0.1);
        // Taking the whole list makes a second answer fail as surely as a missing one, and leaves
        // it empty for the next advert.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(answer));
        EXPECT_FALSE(host.IsVisible("AdvertCloseButton"));
        EXPECT_EQ(Time::Scale(), 1);
    }

    HeadlessHost host;
    std::vector<std::string> answers;
};

TEST_F(AdvertCardTest, RewardsOnlyThoseWhoWatchToTheEnd) {
    WatchFor(4.8);
    EXPECT_EQ(host.WaitFor("AdvertCountdown").Text(), "1");
    host.WaitFor("AdvertCloseButton").Click();
    ExpectClosedWith("Close");

    // The limit lies between these two: 4.9 s still counts as closed early, 5.1 s earns the
    // reward.
    for (const auto& [seconds, answer] : {std::pair{4.9, "Close"}, {5.1, "Success"}}) {
        WatchFor(seconds);
        host.Press(Key::Escape);
        ExpectClosedWith(answer);
    }

    // Nothing is pressed here, so the card has to close by itself within 6 s.
    WatchFor(6);
    ExpectClosedWith("Success");
}

TEST_F(AdvertCardTest, WaitsWhileTheAppIsPaused) {
    WatchFor(1.5);
    host.Engine().SetPaused(true);
    // Paused time must not count: 5 s less the 1.5 s watched leaves 3.5 s, shown rounded up as 4.
    host.Run(30);
    host.Engine().SetPaused(false);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(host.WaitFor("AdvertCountdown").Text(), "4");
    host.Run(4.5);
    ExpectClosedWith("Success");
}

TEST_F(AdvertCardTest, AnInterstitialSucceedsAsItOpensAndHoldsTheGameUntilItCloses) {
    host.SetDate(host.Date().AddMinutes(1));
    AdsManager::ShowInterstitial(Note(), "Break", "");
    host.Run(1);
    // The list is not emptied here, so the one Success expected at the end also shows that closing
    // adds no second answer.
    EXPECT_THAT(answers, ElementsAre("Success"));
    EXPECT_EQ(Time::Scale(), 0);
    host.Run(5);
    ExpectClosedWith("Success");
}

}  // namespace
