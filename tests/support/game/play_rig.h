// The play scene by itself on a headless host, with the real road, input and music, and no screens.
#pragma once

#include "data/records/track.h"
#include "engine/audio/audio_clip.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "support/game/scripted_play_host.h"
#include "support/game/simulated_player.h"

// In the catalogue's order, at the speeds that the default tuning gives them.
std::vector<TrackPtr> PackagedSongs();

// Whatever does not come about as asked throws std::runtime_error.
class PlayRig {
public:
    explicit PlayRig(std::uint32_t seed = 1);

    // Builds the song's road and readies a run. Unless `isHeard`, the music is silence, which is quicker to load.
    void OpenSong(const TrackPtr& track, bool isHeard = false);
    // A song with notes at these seconds.
    void OpenNotes(const std::vector<float>& times, int trackIndex = 0, float speed = 0.125f);
    // Only builds; false when the road reports a failure.
    bool BuildRoad(const std::vector<NoteData>& notes);

    // Steps until the run has been handed to the result screen.
    RunResult WaitForResult();

    static MapRegenaration& Road() { return *Ref(MapRegenaration::instance()); }
    static PlayerController& Player() { return *Road().player; }
    // The turns of the road, in order.
    static std::vector<PlayerState> Turns();

    HeadlessHost host;
    Ref<ScriptedPlayHost> screens;
    std::string mapId;

private:
    void Open(const Track& track, const std::vector<NoteData>& notes, AudioClipPtr music);
};
