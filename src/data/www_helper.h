// The one place where the game fetches files: downloads and their cache, files of the device, packaged resources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/files.h"
#include "data/download_deadline.h"
#include "data/file_status.h"
#include "engine/host.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "smf/midi_file_reader.h"

class AudioClip;
class Picture;
class Sprite;
struct DownloadLeftover;

// The tasks run on the caller's component, never throw, and end with exactly one call of `result`, unless they are
// stopped. After a failure the value is empty.
class WWWHelper : public Component, public SingleInstance<WWWHelper> {
public:
    using AudioClipPtr = std::shared_ptr<AudioClip>;
    using Texture = std::shared_ptr<const Picture>;

    template <class T>
    using LoadResult = std::function<void(FileStatus, T)>;
    // The text says what went wrong.
    template <class T>
    using GetResult = std::function<void(FileStatus, T, const std::string&)>;

    static constexpr float defaultTimeOut = 10;
    // No song comes near it: the audio of twenty minutes, the longest that plays, is under 50 MB even at the highest
    // bit rate.
    static constexpr std::uint64_t largestDownloadBytes = 64 << 20;
    // A download that gets less than this many bytes a second over its time-out has stalled.
    static constexpr std::uint32_t slowestBytesPerSecond = 4 << 10;

    // Starts with "http://" or "https://". Anything else is a path on the device.
    static bool IsDownloadAddress(std::string_view text);

    // The cache is the data folder. A name that is empty or could leave it has the empty path, never exists, and fails
    // every download.
    static std::filesystem::path FileNameToPath(std::string_view fileName);
    static bool IsExit(std::string_view fileName);
    static void Delete(std::string_view fileName);

    static bool IsConnected();

    // At most once a frame for each download, with its progress from 0 to 1.
    static Event<FileStatus, float>& OnProcessChanged();
    // (succeeded, "done" or "TimeOut" or the error, url)
    static Event<bool, const std::string&, const std::string&>& OnDownloadEnded();
    // (url, error, bytes received) of a getter whose request failed.
    static Event<const std::string&, const std::string&, std::uint64_t>& OnContentFailed();

    // Gives up after `timeOut` seconds below the slowest pace, on an answer above `largestBytes`, after `seconds`, or
    // as soon as its declared length and its pace show that it cannot end within them; and then leaves no trace: an
    // older copy stays. Answers with the cache path, or with the stalled seconds. With `leftover`, a try that ends
    // unfinished leaves its bytes there, and a try that finds some asks the server only for the rest.
    static Task DoDownloadFile(std::string url, std::string fileName, LoadResult<std::string> result,
                               float timeOut = defaultTimeOut, std::uint64_t largestBytes = largestDownloadBytes,
                               double seconds = DownloadDeadline::never,
                               std::shared_ptr<DownloadLeftover> leftover = nullptr);

    // Loads the cached file, downloading it first if need be, with each attempt held to what is left of `deadline`.
    // T is AudioClipPtr, Bytes, std::string or Texture.
    template <class T>
    static Task DoGetFile(std::string url, std::string fileName, GetResult<T> result, float timeOut = defaultTimeOut,
                          bool autoRetry = true, DownloadDeadline deadline = {});

    // Runs the getter for T.
    template <class T>
    static Task DoLoadFile(std::string url, std::string fileName, GetResult<T> result, float timeOut = defaultTimeOut);

    // The getters take a download address or "file://" and a path, and allow `timeOut` seconds for the whole request;
    // audio from a file is loaded as LoadAudioFile does. Audio must be longer than 30 s and bytes must be a MIDI file.
    // A failure deletes the cache file `fileName`.
    static Task DoGetAudio(std::string url, std::string fileName, GetResult<AudioClipPtr> result,
                           float timeOut = defaultTimeOut);
    static Task DoGetBytes(std::string url, std::string fileName, GetResult<Bytes> result,
                           float timeOut = defaultTimeOut);
    static Task DoGetString(std::string url, std::string fileName, GetResult<std::string> result,
                            float timeOut = defaultTimeOut);
    static Task DoGetTexture(std::string url, std::string fileName, GetResult<Texture> result,
                             float timeOut = defaultTimeOut);
    static Task DoLoadSprite(std::string url, std::function<void(Sprite)> result);

    // What reading a song's audio from a file came to: a clip that has loaded, or an error.
    struct AudioFileLoad {
        AudioClipPtr clip;
        std::string error;
        // Nothing of the file was read: it could not be opened, or holds more than was allowed.
        bool isUnopened = false;
        bool hasTimedOut = false;
    };
    // The clip keeps the file open and reads it as it plays, so that a long song's MP3 is never held in memory whole.
    // Gives up after `timeOut` seconds in which the reading does not move.
    static Task LoadAudioFile(std::filesystem::path path, float timeOut, std::uint64_t largestBytes,
                              AudioFileLoad* load);

    // A file of the device, which stays out of the cache. Here and below, T is AudioClipPtr, Bytes or std::string.
    template <class T>
    static Task DoLoadFileWWW(std::string path, LoadResult<T> result, bool deleteIfError = false,
                              float timeOut = defaultTimeOut);

    template <class T>
    static Task DoLoadResourceAsync(std::string fileName, LoadResult<T> result);
    // Answers at once; a clip may still be decoding.
    template <class T>
    static void LoadResource(const LoadResult<T>& result, const std::string& fileName);

    // As IsConnected last found them.
    Reachability network = Reachability::NotReachable;
    bool isConnected = false;

    std::string noInternetNotice = "Please check your internet connection...";

private:
    void OnCreate() override;

    static Task DownloadUnlessCached(std::string url, std::string fileName, float timeOut, bool autoRetry,
                                     std::uint64_t largestBytes, DownloadDeadline deadline);

    // Of a download, or of a file of the device. Bytes are a note file, which is never anywhere near a song's audio in
    // size.
    template <class T>
    static constexpr std::uint64_t LargestDownloadOf() {
        return std::same_as<T, Bytes> ? Smf::MidiFileReader::largestFileBytes : largestDownloadBytes;
    }

    // True when a folder has the name of that file of the cache, which is then fetched without being kept. Says so.
    static bool IsTakenByFolder(std::string_view fileName);
    // A file of the cache that cannot be read goes, so that it is downloaded again. Says so.
    static void DeleteIfUnreadable(std::string_view fileName);

    template <class T>
    static Task Refuse(GetResult<T> result, std::string reason) {
        Call(result, FileStatus::Fail, T(), reason);
        co_return;
    }
};

template <class T>
Task WWWHelper::DoGetFile(std::string url, std::string fileName, GetResult<T> result, float timeOut, bool autoRetry,
                          DownloadDeadline deadline) {
    if (IsTakenByFolder(fileName)) {
        auto fetch = DoLoadFile<T>(url, "", result, timeOut);
        co_await fetch;
        co_return;
    }
    DeleteIfUnreadable(fileName);
    auto download = DownloadUnlessCached(url, fileName, timeOut, autoRetry, LargestDownloadOf<T>(), deadline);
    co_await download;
    auto load = IsExit(fileName)
                    ? DoLoadFile<T>("file://" + FileNameToPath(fileName).string(), fileName, result, timeOut)
                    : Refuse<T>(result, "File not found");
    co_await load;
}

template <class T>
Task WWWHelper::DoLoadFile(std::string url, std::string fileName, GetResult<T> result, float timeOut) {
    if constexpr (std::same_as<T, AudioClipPtr>) {
        return DoGetAudio(url, fileName, result, timeOut);
    } else if constexpr (std::same_as<T, Bytes>) {
        return DoGetBytes(url, fileName, result, timeOut);
    } else if constexpr (std::same_as<T, std::string>) {
        return DoGetString(url, fileName, result, timeOut);
    } else if constexpr (std::same_as<T, Texture>) {
        return DoGetTexture(url, fileName, result, timeOut);
    } else {
        return Refuse<T>(result, "Unknow support");
    }
}
