// What happens around the random player: to the app, the device, the network and the outside services.
#include <fmt/format.h>

#include "engine/controls/button.h"
#include "engine/screen.h"
#include "support/game/random_player.h"
#include "support/song_files.h"
#include "support/tones.h"

namespace {

using Outcome = ScriptedAds::Outcome;
using Delivery = HttpTestServer::Delivery;

struct SampleFile {
    std::string name;
    Bytes content;
};

// The first is a song that notes can be made of.
const std::vector<SampleFile>& SampleFiles() {
    // Built once, on the first call, because making and encoding the songs is work that each later
    // pick or address can share. Order matters: AnswerPicker takes the front as its good song, and
    // AnyAddress picks indexes 0 and 2 by number.
    static const std::vector<SampleFile> files = [] {
        const std::vector<double> times = EvenTimes(3.2, 0.4, 56);
        return std::vector<SampleFile>{{"Band - Plucks.mp3", EncodeMp3(MakePluckedSong(times, 22050))},
                                       {"Short.mp3", EncodeMp3(MakeTone(1, 440))},
                                       {"Plucks.mid", MakeNoteFile(times)},
                                       {"Single.mid", MakeNoteFile(EvenTimes(4, 1, 1))},
                                       {"Text.mp3", Bytes(2000, 'x')},
                                       {"Empty.mid", {}}};
    }();
    return files;
}

void ExcuseBadFiles(GameWatch& watch) {
    watch.Excuse({"[DoLoadFileWWW]", "[GetNotes]", "MIDI file did not begin", "Notes is NULL or EMPTY", "HTTP error"});
}

}  // namespace

void RandomPlayer::Launch() {
    ScriptedServices& services = game.services;
    // Now and then it is a reminder that opens the game.
    const auto& reminders = services.notifications.scheduled;
    // The scripted services outlive a launch, so an intent left from the last one would open the
    // game again.
    services.notifications.openingIntent.reset();
    if (!reminders.empty() && OneIn(3)) services.notifications.openingIntent = OneOf(reminders);
    // When this is off, Fetch only stores the callback, and the game hears nothing until Answer is
    // called.
    services.remoteConfig.answersAtOnce = !OneIn(8);
    if (!services.remoteConfig.answersAtOnce) watch.Excuse({"TimeOut"});
    for (const char* key : {"hideRebornCountDown", "hideNextButton", "playAtFirstOpen", "starTempCanUnlockNext"}) {
        services.remoteConfig.values[key] = OneIn(2) ? "1" : "0";
    }
    // The next advert is missing after any failure, and for the second click of a hasty pair.
    watch.Excuse({"Not Ready"});
    services.review.isReady = OneIn(2);
    if (!services.review.isReady) watch.Excuse({"when loading review prompt"});

    // Drawn from the player's own generator, so that the one seed also settles the game's
    // randomness.
    game.seed = generator();
    game.Start();
    watch.BeginLaunch();
    OnAnyClick().Subscribe(*this, [this](Selectable& control) {
        Note("click " + control.Object().name);
        ++seen[control.Object().name];
    });
}

void RandomPlayer::QuitOrKill() {
    // Once the game has asked to quit, a kill is ruled out and the coin is not even tossed.
    const bool isKilled = !game.Engine().IsQuitRequested() && OneIn(2);
    Note(isKilled ? "kill and launch" : "quit and launch");
    isKilled ? game.Kill() : game.Quit();
    Launch();
}

void RandomPlayer::LeaveTheApp() {
    Note("leave the app");
    game.Engine().SetPaused(true);
    // Low memory and the date jump strike while the app is paused, so the game meets their effects
    // when it comes back.
    if (OneIn(4)) game.Engine().ReportLowMemory();
    if (OneIn(4)) JumpInTime();
    Dawdle();
    Note("come back");
    game.Engine().SetPaused(false);
}

void RandomPlayer::Resize() {
    const auto [width, height] = OneOf<std::pair<int, int>>({{540, 960}, {270, 480}, {1080, 2400}, {1920, 1080}});
    Note(fmt::format("resize to {} x {}", width, height));
    Screen::Resize(width, height);
}

void RandomPlayer::ChangeFrameRate() {
    // 60 stands twice, so it comes up in half of the draws.
    const int rate = OneOf<int>({24, 60, 60, 144});
    const float stall = Between(0, 2);
    Note(fmt::format("stall for {:.2f} s, then {} frames a second", stall, rate));
    game.StepBy(stall);
    // The rate is captured by value, since the function outlives this call.
    game.frameSeconds = [rate] { return 1.0 / rate; };
}

void RandomPlayer::SwitchNetwork() {
    const bool isOnline = !OneIn(3);
    Note(isOnline ? "online" : "offline");
    game.network = isOnline ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    if (!isOnline) watch.Excuse({"No internet"});
}

void RandomPlayer::ChangeAdverts() {
    ScriptedAds& ads = game.services.ads;
    ads.outcome =
        OneOf<Outcome>({Outcome::Watched, Outcome::Watched, Outcome::ClosedEarly, Outcome::Fails, Outcome::StaysOpen});
    // With 0 the advert ends at the first Advance after it opens.
    ads.seconds = OneOf<double>({0, 0.5, 8});
    // Set before RunDry may clear it again, so a dry spell lasts at most until the next change of
    // adverts.
    ads.canLoad = true;
    if (OneIn(4)) ads.RunDry();
    Note(fmt::format("adverts end in way {}{}", static_cast<int>(ads.outcome), ads.canLoad ? "" : ", but none loads"));
    if (ads.outcome == Outcome::Fails) watch.Excuse({"Scripted failure"});
    if (!ads.canLoad) watch.Excuse({"No fill"});
}

// An advert covers the game, so only keys and the world get through.
void RandomPlayer::SitThroughAdvert() {
    // Each chance applies only to what the lines above let through: 10% leave, 9% press a key,
    // about 1.6% quit, about 20% end the advert, and in the remaining 60% or so nothing happens.
    if (OneIn(10)) return LeaveTheApp();
    if (OneIn(10)) return PressAKey();
    if (OneIn(50)) return QuitOrKill();
    if (!OneIn(4)) return;
    Note("end the advert");
    // Throws unless an advert is showing. An advert with the outcome StaysOpen is not closed by
    // the passing of time, so it needs this call.
    game.services.ads.End(OneIn(2) ? Outcome::Watched : Outcome::ClosedEarly);
}

void RandomPlayer::JumpInTime() {
    // Negative hours turn the clock back. 0.2 becomes 12 minutes, and 24 * 400 is 400 days.
    const double hours = OneOf<double>({0.2, 5, 25, 24 * 400, -1, -24 * 400});
    Note(fmt::format("the date jumps by {} hours", hours));
    game.SetDate(game.Date().AddMinutes(hours * 60));
}

// Like the real picker, it hands over a copy in the data folder.
void RandomPlayer::AnswerPicker(bool withAGoodSong) {
    // The picker must be open, or Fail and Pick throw. A request for the good song is never
    // cancelled.
    if (!withAGoodSong && OneIn(4)) {
        Note("cancel the picker");
        return game.services.picker.Fail("Cancelled");
    }
    const SampleFile file = withAGoodSong ? SampleFiles().front() : OneOf(SampleFiles());
    // Even the good song is a bad note file.
    ExcuseBadFiles(watch);
    // A new numbered folder for each pick keeps a repeated file name from overwriting an earlier
    // copy that the game may still use.
    const std::filesystem::path folder = game.dataFolder.Path() / "imports" / std::to_string(++picks);
    // One pick in three keeps the plain name, so the game can meet the same name twice. Otherwise
    // the fourth pick might be "4 Short.mp3".
    const std::string name = OneIn(3) ? file.name : fmt::format("{} {}", picks, file.name);
    Note("pick " + name);
    std::filesystem::create_directories(folder);
    // The file must be complete before Pick, which passes on only the path.
    ReplaceFile(folder / name, file.content);
    game.services.picker.Pick(folder / name);
}

std::string RandomPlayer::AnyAddress() {
    ExcuseBadFiles(watch);
    if (OneIn(5)) return server.Url("/missing.mp3");
    // Weighted towards usable files: of 24 draws, on average 13 give the song at 0, 7 the notes at
    // 2, and 1 each of the other four.
    const int file = OneOf<int>({0, 0, 2, Below(SampleFiles().size())});
    const auto delivery = OneOf<Delivery>({Delivery::Whole, Delivery::Whole, Delivery::CutOff, Delivery::Stall});
    const SampleFile& sample = SampleFiles()[file];
    const std::string extension = std::filesystem::path(sample.name).extension();
    // The path is made of the file index and the delivery, so each pairing has its own address and
    // a repeated pairing gets the same one. The extension is kept from the sample's name.
    return server.Serve(fmt::format("/{}-{}{}", file, static_cast<int>(delivery), extension),
                        {.body = sample.content, .delivery = delivery});
}
