// The whole game on a headless host, with scripted services, worked as a player would.
#pragma once

#include "flow/game_ui_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "support/game/scripted_services.h"
#include "support/game/simulated_player.h"

class StageViewSnap;

// Whatever does not come about as asked throws std::runtime_error.
class GameRig : public HeadlessHost {
public:
    GameRig();
    ~GameRig() override;

    // Starts the game and steps no frame.
    void Start();
    // Starts the game and waits for its first screen, which on a first launch may be a run.
    void Launch();
    // Goes on from there to the song list.
    void LaunchToSongList();
    // Quits as when the window is closed, and launches again.
    void Relaunch();

    // These three set up what the next launch finds, while the game is not running.
    void StoreRecord(const UserData& record);
    // Runs `write`, which calls Preferences::Set..., and saves.
    void StorePreferences(const Action& write);
    // Plays a first launch and leaves its record, with the whole catalogue, as `edit` changes it.
    void StoreProgress(const std::function<void(UserData&)>& edit = {});

    // The list is up and at rest, and no loading overlay blocks it.
    bool IsOnSongList() const;
    // A tap would start the run.
    bool IsRunReady() const;
    void WaitForSongList();
    void WaitForRun();
    // Until no screen, menu bar or popup is on its way in or out, which the back key waits for.
    void WaitForStillness();

    // Songs are counted from 0 in the list's order, without the placeholder cards.
    static StageViewSnap& Card(int song);
    static Stage& Song(int song);
    void FocusSong(int song);
    // Focuses the song and clicks its card, whether it is open or locked.
    void ClickSong(int song);
    // The same, and waits until its run is ready.
    void OpenSong(int song);

    // Starts the ready run with a player of that style, who replaces the last one and plays on for as long as frames
    // pass.
    SimulatedPlayer& StartRun(PlayStyle style = {});
    // The same, until the avatar has fallen or arrived.
    void Play(PlayStyle style = {});

    static GameUIManager& Manager() { return GameUIManager::Current(); }
    static UserData& Record() { return GameState::Player(); }
    static MapRegenaration& Road() { return *Ref(MapRegenaration::instance()); }
    static PlayerController& Run() { return *Road().player; }
    using HeadlessHost::Run;
    // Empty while the toast is hidden.
    static std::string Toast();

    // Failures that the engine caught, over all launches.
    std::vector<std::string> UnhandledFailures() const;

    ScriptedServices services{*this};
    // Runs at each launch once the scripted services are in: the place for Settings::Override or another service.
    Action configure;
    std::optional<SimulatedPlayer> player;
};
