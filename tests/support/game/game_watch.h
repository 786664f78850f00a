// Looks at the whole game before every frame, and keeps the first thing that must never be, whatever the player does.
#pragma once

#include <map>

#include "support/game/game_rig.h"

class Selectable;

class GameWatch : public Tracked {
public:
    explicit GameWatch(GameRig& game);

    // For each launch, before its first frame.
    void BeginLaunch();
    // From now on, errors that contain one of these are explained by a fault that the test has injected.
    void Excuse(std::initializer_list<const char*> fragments);

    // Empty while all is well.
    const std::string& Fault() const { return fault; }

private:
    struct Held {
        double seconds = 0;
        std::int64_t lastFrame = 0;
    };

    void Check();
    void CheckError(const std::string& line);
    void CheckStars();
    void CheckScreens();
    void CheckSongList();
    void CheckMusic();
    void NoteClick(const Selectable& control);
    void Report(const std::string& what);
    // Screens overlap for a moment as they change, so some states are only wrong when they last.
    void ForbidLasting(const std::string& what, double longestSeconds = 1);

    GameRig& game;
    std::string fault;
    std::vector<std::string> excuses;
    std::map<std::string, Held> held;

    // The most stars seen for each song that should be in the list.
    std::map<std::string, int> stars;
    // The control that has brought up the message box.
    std::string asker;
    bool isResetConfirmed = false;
    bool isDeletionConfirmed = false;
    bool areStarsFaked = false;

    // How far the music is ahead of the song clock in the present run.
    std::optional<float> musicLead;
};
