#include "engine/audio/audio_clip.h"

#include <atomic>

#include "engine/io/resources.h"
#include "engine/tasks/background_job.h"

namespace {

constexpr std::string_view extension = ".mp3";
// Giving a song's samples back to the system takes milliseconds, so another thread does it.
constexpr float longClipSeconds = 10;

}  // namespace

// The decoding thread owns `samples` and `error` until it clears `isLoading`.
struct AudioClip::Content {
    Pcm samples;
    std::string error;
    std::atomic<float> progress = 1;
    std::atomic<bool> isLoading = false;
};

struct AudioClip::Decoding : BackgroundJob<bool> {
    using BackgroundJob::BackgroundJob;
};

AudioClip::AudioClip(std::string name) : name(std::move(name)), content(std::make_shared<Content>()) {}

AudioClip::~AudioClip() {
    if (Length() < longClipSeconds) return;
    BackgroundWork::Start([lastHold = std::move(content)](const std::stop_token&) {});
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& path) {
    return Decode(path.stem().string(), [path](const auto& progress) { return DecodeMp3File(path, progress); });
}

AudioClipPtr AudioClip::FromBytes(std::string name, Bytes content) {
    return Decode(std::move(name),
                  [content = std::move(content)](const auto& progress) { return DecodeMp3(content, progress); });
}

AudioClipPtr AudioClip::FromResource(std::string_view resourceName) {
    const auto path = Resources::Locate(resourceName, extension);
    return path ? FromFile(*path) : nullptr;
}

std::vector<AudioClipPtr> AudioClip::FromResourceFolder(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : Resources::List(folder, extension)) {
        if (auto clip = FromResource(std::string(folder) + "/" + name)) clips.push_back(std::move(clip));
    }
    return clips;
}

AudioClipPtr AudioClip::FromPcm(std::string name, Pcm samples) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->content->samples = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::Decode(std::string name, std::function<Pcm(const DecodeProgress&)> decode) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->content->progress = 0;
    clip->content->isLoading = true;
    auto work = [content = clip->content, decode = std::move(decode)](std::stop_token stop) {
        try {
            content->samples = decode([&](float share) {
                content->progress = share;
                return !stop.stop_requested();
            });
        } catch (const std::exception& failure) {
            content->error = failure.what();
        }
        content->progress = 1;
        content->isLoading = false;
        return true;
    };
    clip->decoding = std::make_unique<Decoding>(std::move(work));
    return clip;
}

bool AudioClip::IsLoading() const {
    return content->isLoading;
}

float AudioClip::Progress() const {
    return content->progress;
}

std::string AudioClip::Error() const {
    return IsLoading() ? "" : content->error;
}

const Pcm& AudioClip::Data() const {
    static constinit const Pcm nothing;
    return IsLoading() ? nothing : content->samples;
}

std::shared_ptr<const Pcm> AudioClip::ShareData() const {
    return {content, &Data()};
}
