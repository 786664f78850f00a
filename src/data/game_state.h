// What the whole game shares: the player record, the tuning in force and the current song. Game flow writes it.
#pragma once

#include "base/date_time.h"
#include "base/kept_file.h"
#include "base/shared_state.h"
#include "data/records/user_data.h"

struct GameState {
    static GameState& Get() { return Shared<GameState>(); }
    static UserData& Player() { return Get().userData; }
    static GameConfig& Config() { return Get().gameConfig; }

    static int GetMapOffsetAppear() { return Config().mapOffsetAppear; }
    // The score of a tap that far, in world units, from the turn point.
    static int GetBonusByRange(float range);
    // The minimum-gap percentage for a note at `progress` percent of the song.
    static float GetTimeLevelPerStarPoint(double progress);

    static int TotalStars();
    static TimeSpan TimeSpanFromFirstOpen();

    UserData userData;
    GameConfig gameConfig;

    TrackPtr curTrack;
    StagePtr curStage;

    bool isFirstOpen = false;
    int installVersion = 0;
    int buildVersion = 0;

    // When the player record was last stamped, as found on loading it.
    DateTime lastOpen = DateTime::Now();
    double lastHoursAgo = 0;

    // How the save file was found when the record was loaded, until the player has been told.
    KeptFile::Reading saveReading;

    // The index of a song that the last result opened.
    int newTrackUnlock = 0;
    // Selects the gentler camera zoom on taps.
    bool easyMode = false;
};
