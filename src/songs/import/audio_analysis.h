// Listens to a song for its beats, its leading pitch classes and its onsets. Safe to call on any thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/clip_sound.h"

enum class AnalysisKind { Beats, Chroma, Onsets };

// Beside its time, each kind fills its own fields.
struct AnalysisEvent {
    float timestamp = 0;  // Seconds.
    float bpm = 0;
    float length = 0;    // Seconds.
    int pitchClass = 0;  // 0 is C.
    float strength = 0;
};

struct AnalysisTrack {
    std::string name;
    AnalysisKind kind = AnalysisKind::Onsets;
    std::vector<AnalysisEvent> events;
};

// Only what is asked for is analysed: each kind is a pass over the whole song.
struct AnalysisRequest {
    bool beats = false;
    bool chroma = false;
    bool onsets = true;
    // Of onsets closer than this many seconds, the stronger are handed on.
    float onsetGap = 0;
};

// Told the share that is done, in [0, 1]. Answering false cancels the analysis, which then gives no tracks.
using AnalysisProgress = std::function<bool(float)>;

// Throws std::runtime_error when the sound's sample rate is of no use.
std::vector<AnalysisTrack> AnalyseAudio(const ClipSound& sound, const AnalysisRequest& request,
                                        const AnalysisProgress& progress = {});

// Of onsets in time order, those at least `gap` seconds apart whose strengths have the greatest sum. Taking the first
// of close onsets would let a grace note hide the beat; taking the single strongest can cost both its neighbours.
std::vector<AnalysisEvent> KeepStrongestOnsets(const std::vector<AnalysisEvent>& onsets, float gap);
