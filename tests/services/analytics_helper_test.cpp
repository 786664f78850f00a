/*
 * Checks the names and parameters of the events that reach the analytics service when game code
 * reports starts, adverts, errors and downloads. The fixture brings the bridge up first and
 * empties the recorded list, so each test sees just its own events. Song and player values come
 * from the shared game state, which ChooseSong fills.
 */
#include "services/analytics/analytics_helper.h"

#include "data/game_state.h"
#include "services/ads/ads_manager.h"
#include "services_fixture.h"

namespace {

using testing::ElementsAre;
using Entry = ScriptedAnalytics::Entry;

class CatalogueTest : public ServicesFixture {
protected:
    CatalogueTest() {
        Launch([](SceneObject& object) {
            object.Add<AnalyticsHelper>();
            // Keeps the advert manager from starting by itself and adding events of its own.
            object.Add<AdsManager>().initAtStart = false;
        });
        InitializeBridge();
        // Bringing the bridge up sends an "initialize" event, which is dropped here.
        sent.clear();
        GameState::Player().ABtesting = "B";
    }

    static void ChooseSong() {
        GameState& state = GameState::Get();
        state.curTrack = std::make_shared<Track>();
        state.curTrack->id = "Ode";
        state.curTrack->name = "Ode";
        state.curStage = std::make_shared<Stage>(Stage{.unlock = 1});
        // One stage of the two is unlocked, hence the stageunlocked value of 1 expected later.
        state.userData.stages = {state.curStage, std::make_shared<Stage>()};
        state.userData.currentLife = 9;
    }

    std::vector<Entry>& sent = services.analytics.events;
};

TEST_F(CatalogueTest, NamesMilestonesAndSlowStartsApart) {
    ChooseSong();
    // Starts and unlocks carry their number at 7.9 days after the first opening, and lose it at
    // 8.0.
    for (const double days : {7.9, 8.0}) {
        GameState::Player().firstTimeOpen = DateTime::Now().AddDays(-days).Ticks();
        AnalyticsHelper::Start(20);
        AnalyticsHelper::Unlock(3);
    }
    AnalyticsHelper::MostHardTrack(30);
    AnalyticsHelper::MostHardTrack(0);
    // The limit itself belongs to the lower step: 30.1 gives timer_30, 30.0 gives timer_20, and
    // 5.0 gets no suffix.
    for (const double seconds : {30.1, 30.0, 5.0}) AnalyticsHelper::Timer("Fetch", seconds, "wifi");
    EXPECT_THAT(services.analytics.Names(), ElementsAre("start_20", "unlock_3", "start", "unlock", "mosthardtrack_30",
                                                        "mosthardtrack", "timer_30", "timer_20", "timer"));
}

TEST_F(CatalogueTest, ReportsAGrantedVideoInFourEventsButOnlyWithACurrentSong) {
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Success, "OnUnlock", "id");
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, "Break", "id");
    // Without a current song the video sends nothing, while the interstitial is still reported.
    EXPECT_THAT(services.analytics.Names(), ElementsAre("fullads_show"));

    sent.clear();
    ChooseSong();
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Success, "OnUnlock", "id");
    const auto state = [](const char* action) -> AnalyticsParameters {
        return {
            {"testingab", "b"}, {"stage", "ode"}, {"internet", "reachable_via_local_area_network"}, {"action", action}};
    };
    const AnalyticsParameters player{{"action", "on_unlock"}, {"lives", 9}, {"stageunlocked", 1}};
    // The placement "OnUnlock" becomes "on_unlock" as a parameter value but plain "onunlock"
    // inside an event name.
    EXPECT_THAT(sent, ElementsAre(Entry{"videoreward", state("success")}, Entry{"showad_rewarded", state("on_unlock")},
                                  Entry{"videoads_show", player}, Entry{"videoads_show_onunlock", player}));
}

TEST_F(CatalogueTest, ShortensErrorsAndAddresses) {
    ChooseSong();
    DebugMode::LogError(std::string(150, 'x'));
    AnalyticsHelper::DownloadFile(false, "TimeOut", "abcdefghij");
    // The 150 characters are cut to 99. The ten-letter address keeps its first three and last four
    // letters around the dots.
    EXPECT_THAT(sent, ElementsAre(Entry{"exception", {{"message", std::string(99, 'x')}}},
                                  Entry{"downloadfile_error",
                                        {{"message", "time_out"}, {"trackid", "ode"}, {"url", "abc...ghij"}}}));
}

}  // namespace
