// One launch of the game, in which pictures are taken and their texts are checked.
#pragma once

#include <filesystem>
#include <string>

#include "support/game/game_rig.h"

struct Album {
    std::filesystem::path folder;
    // Empty for the default.
    std::string language;
    int pictures = 0;
    int faults = 0;
};

class Tour : public GameRig {
public:
    explicit Tour(Album& album);

    // Lets the animations end first.
    void Shoot(const std::string& name);
    void ShootNow(const std::string& name);
    void Click(std::string_view control) { WaitFor(control).Click(); }
    void PressBack();
    void WaitForToastToGo();
    // On the song list, with stars on the first three songs.
    void LaunchAsReturningPlayer();
    void Report(const std::string& fault);

private:
    Album& album;
};

// Each is given a game that has not been launched yet.
void VisitFirstRun(Tour& game);
void VisitMessages(Tour& game);
void VisitSettings(Tour& game);
void VisitSelection(Tour& game);
void VisitRuns(Tour& game);
void VisitAdvert(Tour& game);
void VisitGift(Tour& game);
void VisitTrackEditor(Tour& game);
void VisitSavedFiles(Tour& game);
