/*
 * Tests the bridge to the analytics and remote configuration services: its status check, its
 * fetches, the parsing of fetched values and the form in which events are sent. Checks and fetches
 * run as tasks on the bridge, so a test starts one and then steps the host until the callback has
 * been answered. Launch has to come first, and most fetch tests also initialize the bridge,
 * because it refuses fetches until then.
 */
#include <thread>

#include "services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Entry = ScriptedAnalytics::Entry;
using Outcome = FetchResult::Outcome;

class BridgeTest : public ServicesFixture {
protected:
    FirebaseHelper::StatusCallback Note() {
        // The creating thread's id is stored in the callback, so an answer delivered on another
        // thread fails the test.
        return [this, mainThread = std::this_thread::get_id()](FirebaseStatus status) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers.push_back(NameOf(status));
        };
    }

    void Check() { Start(FirebaseHelper::DoCheckStatus(Note(), true, 5)); }
    // Twelve hours is the cache age handed to the service, and 5 is the time-out in seconds.
    void Fetch() { Start(FirebaseHelper::DoFetchRemoteData(Note(), 12, 5)); }

    std::vector<std::string> answers;
};

TEST_F(BridgeTest, InitializesOnceHoweverOftenItIsChecked) {
    Launch();
    Check();
    host.Step(3);
    Check();
    // Both callers get an answer, though the second check finds the bridge already initialized and
    // sends no further event.
    EXPECT_THAT(answers, ElementsAre("Initialized", "Initialized"));
    EXPECT_THAT(services.analytics.events, ElementsAre(Entry{"initialize", {{"status", "ok"}}}));
}

TEST_F(BridgeTest, RefusesEventsAndFetchesWhenTheServiceCannotRunOrNeverSays) {
    const std::pair<std::optional<DependencyStatus>, std::string> cases[] = {
        {DependencyStatus::UnavailableDisabled, "Faulted"}, {std::nullopt, "Checking"}};
    for (const auto& [dependencies, answer] : cases) {
        answers.clear();
        services.analytics.dependencies = dependencies;
        Launch();
        Check();
        // Just past the five-second time-out.
        host.Run(5.1);
        Fetch();
        FirebaseHelper::LogEvent("Lost");
        FirebaseHelper::SetUserId();
        EXPECT_THAT(answers, ElementsAre(answer, "UnAvailable"));
    }
    EXPECT_THAT(services.analytics.events, IsEmpty());
    EXPECT_EQ(services.analytics.userId, "");
    EXPECT_THAT(services.remoteConfig.fetches, IsEmpty());
}

TEST_F(BridgeTest, TheFetchedValuesAreInForceWhenCompletedIsAnswered) {
    Launch();
    FirebaseHelper::DefaultRemoteConfig() = {{"lifeMax", "15"}};
    InitializeBridge();
    services.remoteConfig.values = {{"lifeMax", "20"}};

    int seen = 0;
    // Reads the value inside the callback, so 20 shows that the fetched values were active before
    // the answer, and 15 would mean the default was still in use.
    const auto read = [&](FirebaseStatus) { seen = FirebaseHelper::RemoteGetValueInt("lifeMax"); };
    Start(FirebaseHelper::DoFetchRemoteData(read, 12, 5));
    host.Step(2);
    EXPECT_EQ(seen, 20);
    EXPECT_THAT(services.remoteConfig.fetches, ElementsAre(TimeSpan::FromHours(12)));
}

TEST_F(BridgeTest, AnswersEachFailedFetchOnceAndTakesNoneOfItsValues) {
    // Pairs what the service reports with the status the caller receives. Throttled and NoReason
    // both become "TimeOut", but the first is answered early and the second after waiting.
    const std::pair<Outcome, std::string> cases[] = {{Outcome::Canceled, "Canceled"}, {Outcome::Faulted, "Faulted"},
                                                     {Outcome::Throttled, "TimeOut"}, {Outcome::Error, "UnkownError"},
                                                     {Outcome::Pending, "Getting"},   {Outcome::NoReason, "TimeOut"}};
    Launch();
    InitializeBridge();
    services.remoteConfig.values = {{"key", "value"}};
    for (const auto& [outcome, answer] : cases) {
        answers.clear();
        services.remoteConfig.outcome = outcome;
        Fetch();
        host.Run(4.9);
        // At 4.9 seconds just the fetch without a reason may still be unanswered. One more second
        // takes it past its limit of five.
        EXPECT_EQ(answers.empty(), outcome == Outcome::NoReason) << answer;
        host.Run(1);
        EXPECT_THAT(answers, ElementsAre(answer));
    }
    EXPECT_EQ(FirebaseHelper::RemoteGetValueString("key"), "");
    // A failed fetch leaves the bridge usable.
    EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Initialized);
}

TEST_F(BridgeTest, PassesALateAnswerOnAfterTheTimeOutAndAsksNothingOffline) {
    Launch();
    InitializeBridge();
    // Holds the service's reply back until Answer is called.
    services.remoteConfig.answersAtOnce = false;
    Fetch();
    host.Run(6);
    services.remoteConfig.Answer();
    host.Step(2);
    host.network = Reachability::NotReachable;
    Fetch();
    // The first fetch is answered twice, so a callback must cope with "Completed" after "TimeOut".
    EXPECT_THAT(answers, ElementsAre("TimeOut", "Completed", "NoInternet"));
    // The offline request is refused before it reaches the service.
    EXPECT_EQ(services.remoteConfig.fetches.size(), 1);
}

TEST_F(BridgeTest, ReadsOnlyPlainNumbers) {
    Launch();
    // "garbled" exists in both places: its fetched text is no number, so the default 7 is used
    // instead.
    FirebaseHelper::DefaultRemoteConfig() = {{"garbled", "7"}, {"onlyDefault", "0.5"}};
    InitializeBridge();
    services.remoteConfig.values = {{"plain", "0.12"},   {"signed", "-5"}, {"exponent", "1e-3"},  {"blank", " 1"},
                                    {"points", "1.2.3"}, {"garbled", "x"}, {"wide", "4294967299"}};
    Fetch();
    host.Step(2);

    EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat("plain"), 0.12f);
    EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat("onlyDefault"), 0.5f);
    // Floats accept digits with a single point, so a sign, an exponent, a leading blank or a
    // second point gives -9999, the same result as a missing key.
    for (const char* key : {"signed", "exponent", "blank", "points", "absent"}) {
        EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat(key), -9999) << key;
    }
    // Integers do accept a sign. "wide" is 2^32 + 3 and keeps its low 32 bits, which leaves 3.
    const std::pair<const char*, int> integers[] = {{"signed", -5}, {"garbled", 7}, {"wide", 3}, {"absent", -9999}};
    for (const auto& [key, value] : integers) EXPECT_EQ(FirebaseHelper::RemoteGetValueInt(key), value) << key;
}

TEST_F(BridgeTest, SendsNamesKeysAndTextsInTheServicesForm) {
    Launch();
    InitializeBridge();
    FirebaseHelper::LogEvent("VideoAds_Show_OnUnlockChar_GameOver", {{"testingAB", "ABtest"},
                                                                     {"Words", "FirstOpen 2Go Home"},
                                                                     {"kept", "PushLocal_Stage"},
                                                                     {"count", 3},
                                                                     {"share", 0.5}});
    // The name is lowercased and cut to 32 characters. In texts a capital gets an underscore
    // before it unless it starts a word, so "2Go Home" becomes "2_go home", while the text that
    // already has an underscore is kept as it is. Numbers pass through unchanged.
    const Entry expected{"videoads_show_onunlockchar_gameo",
                         {{"testingab", "a_btest"},
                          {"words", "first_open 2_go home"},
                          {"kept", "PushLocal_Stage"},
                          {"count", 3},
                          {"share", 0.5}}};
    EXPECT_EQ(services.analytics.events.back(), expected);
}

TEST_F(BridgeTest, InDebugModeSendsOnlyInitializeAndUsesNoCache) {
    // Has to be set before Launch, which copies it into the preferences.
    isDebugMode = true;
    Launch();
    InitializeBridge();
    FirebaseHelper::LogEvent("Silent");
    Fetch();
    EXPECT_THAT(services.analytics.Names(), ElementsAre("initialize"));
    // The twelve hours asked for are replaced by zero, so the service may not reply from its
    // cache.
    EXPECT_THAT(services.remoteConfig.fetches, ElementsAre(TimeSpan()));
}

}  // namespace
