// Runs the analysis of a clip on a worker thread, for the main thread to poll. The work stops with the component.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tasks/background_job.h"
#include "songs/import/audio_analysis.h"

class AudioAnalyzer : public Component {
public:
    // Gives up any earlier analysis. The clip must have finished loading.
    virtual void Analyze(const AudioClip& clip, const AnalysisRequest& request);

    virtual float Progress() const { return *progress; }
    virtual bool IsDone() const { return !job || job->IsDone(); }
    // Empty until the analysis is done, and after one that failed.
    virtual const std::vector<AnalysisTrack>& Tracks();

private:
    void OnDestroy() override { job.reset(); }

    std::shared_ptr<std::atomic<float>> progress = std::make_shared<std::atomic<float>>();
    std::optional<BackgroundJob<std::vector<AnalysisTrack>>> job;
    std::vector<AnalysisTrack> tracks;
};
