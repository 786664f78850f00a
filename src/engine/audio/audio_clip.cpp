#include "engine/audio/audio_clip.h"

#include <atomic>
#include <stdexcept>

#include "base/console.h"
#include "engine/io/resources.h"
#include "engine/tasks/background_job.h"

namespace {

constexpr std::string_view extension = ".mp3";
// A sound this short is decoded whole, so that a click sounds the moment it is asked for. The longer ones, the music,
// are decoded as they play and always start ahead of time.
constexpr double longestWholeSeconds = 20;
// Giving a song's samples back to the system takes milliseconds, so another thread does it.
constexpr float longClipSeconds = 10;

// A cancelled load leaves no sound.
std::shared_ptr<const ClipSound> Load(ByteSource mp3, const DecodeProgress& progress) {
    Mp3Index index = IndexMp3(mp3, progress);
    if (index.frameCount == 0) return nullptr;
    if (index.Seconds() <= longestWholeSeconds) return std::make_shared<ClipSound>(DecodeMp3(mp3));
    return std::make_shared<ClipSound>(std::move(mp3), std::move(index));
}

}  // namespace

// The decoding thread owns `sound` and `error` until it clears `isLoading`.
struct AudioClip::Content {
    std::shared_ptr<const ClipSound> sound;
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

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& path, std::uint64_t largestBytes) {
    return Decode(path.stem().string(), [path, largestBytes] { return ByteSource(path, largestBytes); });
}

AudioClipPtr AudioClip::FromBytes(std::string name, Bytes content) {
    return FromSource(std::move(name), ByteSource(std::move(content)));
}

AudioClipPtr AudioClip::FromSource(std::string name, ByteSource content) {
    // Handed over once, on the decoding thread.
    return Decode(std::move(name),
                  [content = std::make_shared<ByteSource>(std::move(content))] { return std::move(*content); });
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
    clip->content->sound = std::make_shared<ClipSound>(std::move(samples));
    return clip;
}

AudioClipPtr AudioClip::Decode(std::string name, std::function<ByteSource()> open) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->content->progress = 0;
    clip->content->isLoading = true;
    auto work = [content = clip->content, open = std::move(open)](std::stop_token stop) {
        try {
            content->sound = Load(open(), [&](float share) {
                content->progress = share;
                return !stop.stop_requested();
            });
        } catch (...) {
            content->error = CurrentFailureText();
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

const ClipSound* AudioClip::Sound() const {
    return IsLoading() ? nullptr : content->sound.get();
}

std::shared_ptr<const ClipSound> AudioClip::ShareSound() const {
    return IsLoading() ? nullptr : content->sound;
}
