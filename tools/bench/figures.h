// The measurements. Each plays a game of its own, and throws when that does not go as a player's would.
#pragma once

#include "timed_game.h"

struct SessionFigures {
    double playFrameP99Ms = 0;
    double worstFrameMs = 0;
    double glFrameMedianMs = 0;
};

// Hears every preview, then plays the densest song, sees its result and returns. Every frame is painted.
SessionFigures MeasureSession(const TimedGame::Log& log);

// The median own work on the road of the longest song that plays, of 4,340 notes, over that on one of 200.
double MeasureLongSongRatio(const TimedGame::Log& log);

// How far what the sound card plays moves against the song clock, in ten minutes with twenty pauses.
double MeasureDriftMs(const TimedGame::Log& log);

// The sound that was due before it was decoded, in milliseconds, while the longest song plays through eight continues.
double MeasureGapMs(const TimedGame::Log& log);

// From an MP3 on the disk to its note file, in times real time.
double MeasureImportSpeed(const TimedGame::Log& log);

// From the start of a new process to a song list that takes clicks, less what the same launch takes when work is free.
double MeasureLaunchOverheadMs();

// The wall-clock time of a launch to the song list, its waits free, with this many web songs beside the packaged ones.
double MeasureLaunchSeconds(int songCount);

// Prepares and plays to its end a song of the player's, of this length. Its process's peak memory is the figure.
void PlaySongLasting(double audioSeconds);
constexpr std::string_view songOption = "--song-lasting";

// That new process is this program again, with this option and the data folder to start from.
constexpr std::string_view launchOption = "--launch-from";
std::string ThisProgram();
void LaunchAndReport(const std::filesystem::path& savedGame);
