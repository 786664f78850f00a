/*
 * Creates the service components on root objects, fills in their settings and returns references
 * to those that some screen controls. The other services are created and then left to themselves.
 * Helpers that belong together share one object, as the music and the advert components do.
 */
#include "scenes/game_services.h"

#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "engine/io/settings.h"
#include "engine/scene/scene_object.h"
#include "flow/play/screens_play_host.h"
#include "flow/progress/life_countdown_helper.h"
#include "music/music_manager.h"
#include "music/rhythm_helper.h"
#include "scenes/kit/theme.h"
#include "services/ads/ads_manager.h"
#include "services/ads/inert_wrappers.h"
#include "services/ads/iron_helper.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/firebase_helper.h"
#include "services/device/vibration_manager.h"
#include "services/notifications/notifi_manager.h"
#include "services/sharing/game_helper.h"
#include "services/sharing/picker_helper.h"
#include "songs/midi_creator.h"
#include "songs/midi_helper.h"
#include "ui/accent/color_helper.h"
#include "ui/localization/localization_helper.h"

namespace {

// Each is a root of its own, because some outlive the scene.
template <class T>
T& Service(std::string name) {
    return SceneObject::Create(std::move(name)).Add<T>();
}

void AddAccent() {
    // Gradient runs between the same two colours that WithAccent() paints with. Change both places
    // together, or parts coloured through this helper will differ from the kit's buttons and
    // badges.
    auto& colors = Service<ColorHelper>("ColorHelper");
    colors.accentColor = Theme::amber;
    colors.accentGradient = Gradient::Between(Theme::coral, Theme::amber);
}

MusicManager& AddMusic() {
    // The audio source, the manager and the rhythm helper sit on one object. The rhythm helper is
    // also handed the source itself, so the source has to exist first.
    auto& source = Service<AudioSource>("Music");
    auto& music = source.Object().Add<MusicManager>();
    music.latencyAndroid = 0.03f;
    source.Object().Add<RhythmHelper>().audioSource = source;
    return music;
}

AdsManager& AddAdverts() {
    auto& ads = Service<AdsManager>("Adverts");
    // Must match the helper that gets its ids below: of the four network helpers added here,
    // IronHelper is the one with an app key and unit ids.
    ads.adNetWork = AdMobile::IRONSOURCE;
    // Start-up does it, once the player's record is there.
    ads.initAtStart = false;
    auto& network = ads.Object().Add<IronHelper>();
    network.appIdANDROID = Settings::Text("adverts.appKey");
    network.interIdANDROID = Settings::Text("adverts.interstitialId");
    network.rewardIdANDROID = Settings::Text("adverts.rewardedId");
    ads.Object().Add<AdmobHelper>();
    ads.Object().Add<MaxHelper>();
    ads.Object().Add<UniAdHelper>();
    return ads;
}

void AddReminders() {
    // Assigns the whole list at once, replacing what it held. An item may carry several texts in
    // `descriptions`, like the first, or a single one in `description`, like the second.
    Service<NotifiManager>("Notifications").notiItems = {
        {.id = "three_days",
         .title = "The road is waiting",
         .descriptions = {"One song, three stars. Shall we?", "Your kite misses the music."},
         .addDay = 3,
         .addHour = 18},
        {.id = "one_week",
         .title = "Still got the rhythm?",
         .description = "There are stars left to collect.",
         .addDay = 7,
         .addHour = 18},
    };
}

GameHelper& AddStoreTies() {
    auto& game = Service<GameHelper>("GameHelper");
    game.storeHost = Settings::Text("store.host");
    game.androidRatingURI = Settings::Text("store.ratingAddress");
    game.androidAppId = Settings::Text("store.appId");
    game.email = Settings::Text("support.email");
    game.emailCC = Settings::Text("support.emailCopy");
    return game;
}

}  // namespace

GameServices AddGameServices() {
    auto& debug = Service<DebugMode>("DebugMode");
    Service<LocalizationHelper>("LocalizationHelper");
    Service<WWWHelper>("WWWHelper");
    Service<MidiHelper>("MidiHelper");
    Service<FirebaseHelper>("FirebaseHelper");
    Service<AnalyticsHelper>("AnalyticsHelper");
    Service<PickerHelper>("PickerHelper");
    Service<ScreensPlayHost>("PlayHost");
    AddAccent();
    AddReminders();
    // Braced initialisers run in the order written, so MidiCreator is created first here and the
    // lives last, all after the services above. The names must keep the order of the struct's
    // fields, or this does not compile.
    return {.debug = debug,
            .midiCreator = Service<MidiCreator>("MidiCreator"),
            .music = AddMusic(),
            .ads = AddAdverts(),
            .game = AddStoreTies(),
            .vibration = Service<VibrationManager>("VibrationManager"),
            .lives = Service<LifeCountdownHelper>("Lives")};
}
