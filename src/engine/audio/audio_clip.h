// A named sound. It exists at once, and its samples arrive when another thread has decoded them: a short sound whole,
// a long one as its MP3 and an index, to be decoded as it plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/audio/clip_sound.h"

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

// Letting go of a clip frees its samples, or cancels their decoding.
class AudioClip {
public:
    // These return at once. Wait while IsLoading(); a failure leaves the clip empty, with an Error(). A long sound from
    // a file keeps the file open and reads it as it plays, so that its MP3 is not held in memory; a file larger than
    // `largestBytes` is refused unread.
    static AudioClipPtr FromFile(const std::filesystem::path& path, std::uint64_t largestBytes = UINT64_MAX);
    static AudioClipPtr FromBytes(std::string name, Bytes content);
    static AudioClipPtr FromSource(std::string name, ByteSource content);
    // For a name such as "music/menu"; the clip is called "menu". Absent when nothing is packaged under it.
    static AudioClipPtr FromResource(std::string_view resourceName);
    static std::vector<AudioClipPtr> FromResourceFolder(std::string_view folder);

    static AudioClipPtr FromPcm(std::string name, Pcm samples);

    explicit AudioClip(std::string name);
    ~AudioClip();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool IsLoading() const;
    float Progress() const;
    std::string Error() const;

    // Absent while loading, and unchanging afterwards, so any thread may read it.
    const ClipSound* Sound() const;
    // For a reader on another thread, which may outlast the clip.
    std::shared_ptr<const ClipSound> ShareSound() const;

    float Length() const { return static_cast<float>(Seconds()); }
    double Seconds() const { return Sound() ? Sound()->Seconds() : 0; }
    std::int64_t Samples() const { return Sound() ? Sound()->FrameCount() : 0; }
    int Frequency() const { return Sound() ? Sound()->Frequency() : Pcm().Frequency(); }

private:
    struct Content;
    struct Decoding;

    static AudioClipPtr Decode(std::string name, std::function<ByteSource()> open);

    std::string name;
    std::shared_ptr<Content> content;
    std::unique_ptr<Decoding> decoding;
};
