/*
 * Loads audio clips, raw bytes or text, either from a file on the device or from the built-in
 * resources, and answers through a result callback with a status and a value. For device files,
 * DoLoadFileWWW owns the status and value, LoadDeviceFile fills them through pointers, and audio
 * takes its own route through LoadAudioFile. For resources, the immediate and the asynchronous
 * call share FindResource and AnswerWithResource. The waiting is done by coroutines that look
 * again once a frame.
 */
#include <limits>
#include <optional>
#include <system_error>

#include "base/number_format.h"
#include "data/stall_timer.h"
#include "data/www_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/resources.h"
#include "engine/io/web_request.h"

namespace {

const std::string tag = "[DoLoadFileWWW] ";

// Leaves `value` empty when the body holds nothing of its kind.
template <class T>
Task Convert(Bytes body, std::string path, T* value) {
    if constexpr (std::same_as<T, Bytes>) {
        // The size is read here, before the body is moved away on the next line.
        if (!body.empty()) Console::Log(tag + "Done " + ToText(body.size()) + " " + path);
        *value = std::move(body);
    } else {
        *value = AsText(body);
    }
    // Nothing above suspends, so this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

// This overload of remove throws when the file cannot be deleted; DoLoadFileWWW catches that and
// still answers with Fail.
template <class T>
void DeleteEmptyFile(const std::string& path) {
    Console::Error(tag + "Error Delete " + path + (std::same_as<T, std::string> ? " " : ""));
    std::filesystem::remove(path);
}

// Leaves `status` alone on a plain failure.
template <class T>
Task LoadDeviceFile(std::string path, bool deleteIfError, float timeOut, std::uint64_t largestBytes, FileStatus* status,
                    T* value) {
    const bool exists = FileExists(path);
    Console::Log(tag + path + "\n" + ToText(exists));
    if (!exists) {
        Console::Error(tag + "NotFound " + path);
        co_return;
    }

    // A timeout or an unopened file returns early, so the file is kept. A file that opened but
    // gave no clip goes on with a null value to the check at the end, where deleteIfError may
    // remove it.
    if constexpr (std::same_as<T, AudioClipPtr>) {
        WWWHelper::AudioFileLoad load;
        auto loading = WWWHelper::LoadAudioFile(path, timeOut, largestBytes, &load);
        co_await loading;
        if (!load.error.empty()) Console::Error(tag + path + (load.hasTimedOut ? " TimeOut" : " " + load.error));
        if (load.hasTimedOut) *status = FileStatus::TimeOut;
        if (load.hasTimedOut || load.isUnopened) co_return;
        *value = load.clip;
    } else {
        // A file far larger than any song is refused before it is read into memory.
        WebRequest request = WebRequest::Get("file://" + path, std::numeric_limits<float>::infinity(), largestBytes);
        StallTimer stall(timeOut);
        while (!request.IsDone()) {
            // Progress is checked once a frame, and a stall returns before the deletion step, so a
            // slow file is never removed.
            if (stall.HasStalled(request.Progress())) {
                Console::Error(tag + path + " TimeOut");
                *status = FileStatus::TimeOut;
                co_return;
            }
            co_await NextFrame;
        }
        // A failed read leaves the status as the caller set it, and the file in place.
        if (!request.Error().empty()) {
            Console::Error(tag + path + " " + request.Error());
            co_return;
        }
        auto conversion = Convert(request.TakeBody(), path, value);
        co_await conversion;
    }
    // T() is a null clip, no bytes or an empty string. A text file of zero bytes therefore counts
    // as a failure, and is deleted if deleteIfError is set.
    if (*value != T()) {
        *status = FileStatus::Success;
    } else if (deleteIfError) {
        DeleteEmptyFile<T>(path);
    }
}

template <class T>
std::optional<T> FindResource(const std::string& fileName) {
    if constexpr (std::same_as<T, AudioClipPtr>) {
        const AudioClipPtr clip = AudioClip::FromResource(fileName);
        return clip ? std::optional(clip) : std::nullopt;
    } else if constexpr (std::same_as<T, Bytes>) {
        return Resources::LoadBytes(fileName);
    } else {
        return Resources::LoadText(fileName);
    }
}

// Calls the result once in either case; a missing asset is logged and answered with Fail and an
// empty T.
template <class T>
void AnswerWithResource(const WWWHelper::LoadResult<T>& result, const std::string& fileName, std::optional<T> asset) {
    if (asset) return Call(result, FileStatus::Success, std::move(*asset));
    Console::Error(Resources::DescribeMissing("file", fileName));
    Call(result, FileStatus::Fail, T());
}

}  // namespace

Task WWWHelper::LoadAudioFile(std::filesystem::path path, float timeOut, std::uint64_t largestBytes,
                              AudioFileLoad* load) {
    // Optional, so that the source can be opened inside the try block and still be moved into the
    // clip after it.
    std::optional<ByteSource> file;
    try {
        file.emplace(path, largestBytes);
    } catch (const std::system_error& failure) {
        *load = {.error = failure.what(), .isUnopened = true};
        co_return;
    }
    // The clip is named after the file without its extension. Once it stops loading, a length of
    // zero is a failure that carries the clip's own error instead of a clip.
    const AudioClipPtr clip = AudioClip::FromSource(path.stem(), std::move(*file));
    StallTimer stall(timeOut);
    while (clip->IsLoading()) {
        if (stall.HasStalled(clip->Progress())) {
            *load = {.error = "Request timeout", .hasTimedOut = true};
            co_return;
        }
        co_await NextFrame;
    }
    *load = clip->Length() > 0 ? AudioFileLoad{.clip = clip} : AudioFileLoad{.error = clip->Error()};
}

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
template <class T>
Task WWWHelper::DoLoadFileWWW(std::string path, LoadResult<T> result, bool deleteIfError, float timeOut) {
    FileStatus status = FileStatus::Fail;
    T value;
    try {
        // The pointers to locals stay valid, because this coroutine's frame waits here until the
        // load has ended.
        auto load = LoadDeviceFile(path, deleteIfError, timeOut, LargestDownloadOf<T>(), &status, &value);
        co_await load;
    } catch (const std::exception& failure) {
        Console::Error(tag + path + " " + failure.what());
    }
    // Outside the try block, so an exception from the callback is not logged as a failed load.
    // Every handled outcome arrives here, with Fail unless the load set something else.
    Call(result, status, std::move(value));
}

template <class T>
Task WWWHelper::DoLoadResourceAsync(std::string fileName, LoadResult<T> result) {
    std::optional<T> asset;
    try {
        // An exception leaves the asset empty, so it ends in the same Fail answer as a missing
        // file.
        asset = FindResource<T>(fileName);
    } catch (const std::exception& failure) {
        Console::ReportFailure("loading " + fileName, failure);
    }
    // Puts at least one frame between the start and the answer, even when the asset is missing.
    co_await NextFrame;
    if constexpr (std::same_as<T, AudioClipPtr>) {
        while (asset && (*asset)->IsLoading()) co_await NextFrame;
        // A clip that finished loading without samples is treated as missing.
        if (asset && (*asset)->Samples() == 0) asset.reset();
    }
    AnswerWithResource(result, fileName, std::move(asset));
}

// Answers before it returns. It does not wait for a clip to finish loading, and an exception from
// the lookup goes to the caller.
template <class T>
void WWWHelper::LoadResource(const LoadResult<T>& result, const std::string& fileName) {
    AnswerWithResource(result, fileName, FindResource<T>(fileName));
}

// The template bodies are in this source file, so other files can link only against the types
// listed here. A further type needs its own lines.
template Task WWWHelper::DoLoadFileWWW(std::string, LoadResult<AudioClipPtr>, bool, float);
template Task WWWHelper::DoLoadFileWWW(std::string, LoadResult<Bytes>, bool, float);
template Task WWWHelper::DoLoadFileWWW(std::string, LoadResult<std::string>, bool, float);
template Task WWWHelper::DoLoadResourceAsync(std::string, LoadResult<AudioClipPtr>);
template Task WWWHelper::DoLoadResourceAsync(std::string, LoadResult<Bytes>);
template Task WWWHelper::DoLoadResourceAsync(std::string, LoadResult<std::string>);
template void WWWHelper::LoadResource(const LoadResult<AudioClipPtr>&, const std::string&);
template void WWWHelper::LoadResource(const LoadResult<Bytes>&, const std::string&);
template void WWWHelper::LoadResource(const LoadResult<std::string>&, const std::string&);
