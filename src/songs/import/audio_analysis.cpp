#include "songs/import/audio_analysis.h"

#include <algorithm>

#include "songs/import/detectors.h"

namespace {

std::vector<AnalysisTrack> EmptyTracks(const AnalysisRequest& request) {
    std::vector<AnalysisTrack> tracks;
    if (request.beats) tracks.push_back({"Beats", AnalysisKind::Beats});
    if (request.chroma) tracks.push_back({"Chroma", AnalysisKind::Chroma});
    if (request.onsets) tracks.push_back({"Onsets", AnalysisKind::Onsets});
    return tracks;
}

// False when it was cancelled.
// Each pass reads the sound anew, so that a long song is never held whole.
bool Listen(AnalysisTrack& track, const ClipSound& sound, const AnalysisProgress& progress) {
    const auto detector = MakeDetector(track.kind, sound.Frequency());
    std::vector<float> hop(detector->HopSize());
    std::vector<PcmFrame> frames(hop.size());
    ClipSound::Reader reader(sound);
    for (std::int64_t position = 0; position < sound.FrameCount();) {
        if (!progress(static_cast<float>(position) / static_cast<float>(sound.FrameCount()))) return false;
        const std::size_t count = reader.Read(frames);
        std::fill(frames.begin() + static_cast<std::ptrdiff_t>(count), frames.end(), PcmFrame{});
        std::ranges::transform(frames, hop.begin(), [](PcmFrame frame) {
            return static_cast<float>(frame.left + frame.right) / (2 * Pcm::fullScale);
        });
        position += std::ssize(hop);
        detector->Hear(hop);
    }
    track.events = std::move(detector->events);
    return true;
}

}  // namespace

std::vector<AnalysisTrack> AnalyseAudio(const ClipSound& sound, const AnalysisRequest& request,
                                        const AnalysisProgress& progress) {
    std::vector<AnalysisTrack> tracks = EmptyTracks(request);
    for (std::size_t pass = 0; pass < tracks.size(); ++pass) {
        AnalysisTrack& track = tracks[pass];
        const auto passProgress = [&](float share) { return !progress || progress((pass + share) / tracks.size()); };
        if (!Listen(track, sound, passProgress)) return {};
        if (track.kind == AnalysisKind::Onsets) track.events = KeepStrongestOnsets(track.events, request.onsetGap);
    }
    return tracks;
}

std::vector<AnalysisEvent> KeepStrongestOnsets(const std::vector<AnalysisEvent>& onsets, float gap) {
    // bestSum[n] is the most that the first n onsets can give; the first clearBefore[i] are far enough before onset i.
    std::vector<double> bestSum(onsets.size() + 1);
    std::vector<std::size_t> clearBefore(onsets.size());
    for (std::size_t i = 0, clear = 0; i < onsets.size(); ++i) {
        while (clear < i && onsets[i].timestamp - onsets[clear].timestamp >= gap) ++clear;
        clearBefore[i] = clear;
        bestSum[i + 1] = std::max(bestSum[i], bestSum[clear] + onsets[i].strength);
    }

    std::vector<AnalysisEvent> kept;
    for (std::size_t count = onsets.size(); count > 0;) {
        const std::size_t last = count - 1;
        const bool isKept = bestSum[count] > bestSum[last];
        if (isKept) kept.push_back(onsets[last]);
        count = isKept ? clearBefore[last] : last;
    }
    std::ranges::reverse(kept);
    return kept;
}
