// The whole game on the test rig, drawn every frame and timed, with its other threads left to run beside it.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "frame_times.h"
#include "support/game/game_rig.h"

// The game's clock is simulated, so frames follow each other at once. Only while another thread has work do they keep
// a display's pace, so that this work takes as many frames as it would for a player.
class TimedGame : public GameRig {
public:
    // `log` is told of each activity that has been timed.
    using Log = std::function<void(const std::string& activity, const FrameTimes& times)>;
    explicit TimedGame(Log log = {});

    // Launches for a returning player who has every song open, at the highest quality. `ownSong` takes the place of the
    // list's first.
    void LaunchWithEverythingOpen(const std::optional<TrackData>& ownSong = {});

    // Every frame that `steps` takes.
    FrameTimes Time(const std::string& activity, const Action& steps);

    // For a road that outlasts its audio, where silence would be less work.
    void StartRunWithEndlessMusic();
    // Throws unless the avatar arrives.
    void FinishTheRun();

    // Hands each frame to the graphics driver as well.
    bool paints = false;
    // Keeps a display's pace all the time.
    bool isPaced = false;

private:
    void RunFrame() override;
    void WaitForNextFrame();

    Log log;
    DrawList drawList;
    // Only while an activity is timed: the frames of a whole long song would weigh on the memory that is measured.
    std::optional<FrameTimes> timed;
    std::chrono::steady_clock::time_point frameDue = std::chrono::steady_clock::now();
};
