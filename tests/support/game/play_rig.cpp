/*
 * Runs the play scene alone: the constructor launches a host with the few services that a run
 * needs, and opening a song then sets the current track and stage, starts the music manager on a
 * clip, builds the road and readies the avatar, in that order. Notes come from a packaged MIDI
 * file or from a plain list of times. Road building is a coroutine that runs on the scripted host,
 * so the rig steps frames until its answer arrives. Results gather in that host's list, where
 * WaitForResult picks up the next one.
 */
#include "support/game/play_rig.h"

#include <stdexcept>

#include "data/game_state.h"
#include "engine/controls/toggle.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "music/music_manager.h"
#include "scenes/play/avatars.h"
#include "scenes/play/play_scene.h"
#include "songs/midi_helper.h"
#include "support/tones.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr float desktopLatency = 0.03f;

// Takes its arguments by value, so that the coroutine's frame owns them while it is suspended
// between frames.
Task Build(std::string mapId, std::vector<NoteData> notes, MapRegenaration::Answer onDone) {
    auto init = PlayRig::Road().Init(mapId, 5);
    co_await init;
    auto loading = MapRegenaration::Loading(notes, onDone);
    co_await loading;
}

// A low sample rate keeps the clip small: a minute of it is 60,000 samples.
AudioClipPtr Silence(const std::string& name, float seconds) {
    constexpr int frequency = 1000;
    return AudioClip::FromPcm("silent " + name, MakeTone(seconds, 0, 0, frequency));
}

// Each avatar and its trail go in at the same index. The panel is stretched over the whole canvas,
// and the game content is switched on here because no menu does it in this scene.
void BuildSceneFor(ScriptedPlayHost& screens) {
    for (const Avatar& avatar : Avatars()) {
        screens.avatars.push_back(avatar.character);
        screens.trails.push_back(avatar.trail);
    }
    screens.playCanvas = SceneObject::Create("Play canvas").Add<Canvas>().Object().AddChild("Play panel");
    screens.playCanvas->SetAnchors({0, 0}, {1, 1});
    BuildPlayScene(*screens.playCanvas).gameContent.SetActive(true);
}

}  // namespace

std::vector<TrackPtr> PackagedSongs() {
    const Bytes catalogue = ReadFile(SourceFolder() / "assets/catalogue/velvet-kite-A.json");
    std::vector<TrackPtr> songs = UserData::FromJson(std::string(catalogue.begin(), catalogue.end())).tracks;
    for (const TrackPtr& song : songs) {
        // The integer division takes three levels back after every seven songs: index 6 gives
        // level 6, index 7 gives 4, and index 16 gives 16 - 3 * 2 = 10. Level 10 then adds 0.025
        // to the base speed.
        song->level = song->index - 3 * (song->index / 7);
        song->speed = GameConfig().levelSpeed + 0.0025f * static_cast<float>(song->level);
    }
    return songs;
}

// The scripted host is added before BuildSceneFor, which fills its lists of avatars and trails.
// The latency is set last, after one frame, and is fixed so that timing does not depend on the
// machine.
PlayRig::PlayRig(std::uint32_t seed) {
    host.seed = seed;
    host.Launch([this] {
        SceneObject::Create("Localization").Add<LocalizationHelper>();
        SceneObject& services = SceneObject::Create("Services");
        services.Add<MidiHelper>();
        services.Add<MusicManager>().musicToggle = services.AddChild("Music switch").Add<Toggle>();
        screens = services.Add<ScriptedPlayHost>();
        BuildSceneFor(*screens);
    });
    host.Step();
    MusicManager::SetLatency(desktopLatency);
}

// The notes must be parsed before NoteDatas is read, as the helper keeps them between the two
// calls. Silence is cut to end four seconds after the last note, which needs a song with at least
// one.
void PlayRig::OpenSong(const TrackPtr& track, bool isHeard) {
    MidiHelper::GetNotesFromBytes({}, Resources::LoadBytes("tracks/" + track->id + ".mid").value(), track->midiType);
    const std::vector<NoteData> notes = MidiHelper::NoteDatas();
    Open(*track, notes,
         isHeard ? AudioClip::FromResource("tracks/" + track->id) : Silence(track->id, notes.back().atTime + 4));
}

// `times` must not be empty, and its last entry should be the latest, for it sets the length:
// notes at 1, 2 and 3.5 s get 7.5 s of silence.
void PlayRig::OpenNotes(const std::vector<float>& times, int trackIndex, float speed) {
    Track track;
    track.id = "notes";
    track.index = trackIndex;
    track.speed = speed;
    std::vector<NoteData> notes;
    for (const float time : times) notes.push_back({.atTime = time});
    Open(track, notes, Silence(std::to_string(times.back()), times.back() + 4));
}

// The track is copied, so the caller's object is not touched by the run. The wait looks at `music`
// through a reference and therefore has to be over before the clip is moved away.
void PlayRig::Open(const Track& track, const std::vector<NoteData>& notes, AudioClipPtr music) {
    GameState::Get().curTrack = std::make_shared<Track>(track);
    GameState::Get().curStage = std::make_shared<Stage>(Stage{.id = track.id, .index = track.index});
    host.RunUntil([&music] { return !music->IsLoading(); }, 30, "the song's audio");
    MusicManager::Init(nullptr, std::move(music), false);
    if (!BuildRoad(notes)) throw std::runtime_error("The road of " + track.id + " could not be built");
    Player().InitCharacter();
    Player().EnableTouch(true);
}

// The answer is shared with the callback, so it stays valid even if the wait gives up and throws
// while the task still lives. An empty optional means no answer yet, which keeps it apart from a
// failure, which is false.
bool PlayRig::BuildRoad(const std::vector<NoteData>& notes) {
    const auto answer = std::make_shared<std::optional<bool>>();
    screens->StartTask(Build(mapId, notes, [answer](bool isBuilt) { *answer = isBuilt; }));
    host.RunUntil([&answer] { return answer->has_value(); }, 30, "the road");
    return **answer;
}

RunResult PlayRig::WaitForResult() {
    // Counts what is already there, so that the result of an earlier run is not taken for this
    // one.
    const std::size_t before = screens->results.size();
    host.RunUntil([&] { return screens->results.size() > before; }, 600, "the result");
    return screens->results.back();
}

// Tiles that do not turn are left out, so an index here is the number of the turn and not of the
// tile.
std::vector<PlayerState> PlayRig::Turns() {
    std::vector<PlayerState> turns;
    for (const Ref<MapChild>& tile : Road().allMaps) {
        if (tile->playerState.IsTurn()) turns.push_back(tile->playerState);
    }
    return turns;
}
