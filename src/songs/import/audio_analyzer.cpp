/*
 * Runs one analysis at a time on a background job and keeps its result for polling callers.
 */
#include "songs/import/audio_analyzer.h"

#include "base/console.h"

void AudioAnalyzer::Analyze(const AudioClip& clip, const AnalysisRequest& request) {
    tracks.clear();
    // A job that was given up may still write to the old one.
    progress = std::make_shared<std::atomic<float>>();
    job.emplace([sound = clip.ShareSound(), request, progress = progress](std::stop_token stop) {
        const ClipSound silence{Pcm()};
        return AnalyseAudio(sound ? *sound : silence, request, [&](float share) {
            *progress = share;
            return !stop.stop_requested();
        });
    });
}

const std::vector<AnalysisTrack>& AudioAnalyzer::Tracks() {
    // The result is taken from the job once. With the job dropped, later calls return the stored
    // tracks until Analyze clears them.
    if (job && job->IsDone()) {
        Guarded("the audio analysis", [this] { tracks = job->Take(); });
        job.reset();
    }
    return tracks;
}
