/*
 * Fetches a body from an address, checks it for the wanted type and answers through the callback.
 * The public getters all lead to Get, which runs the request and passes the body to the Accept
 * overload for its type; an empty optional afterwards means that the body was refused. Audio from
 * a file takes its own path through LoadAudioFile instead. Failed requests also raise
 * OnContentFailed, while refused content is only answered as a failure.
 */
#include "data/www_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/web_request.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/tasks/background_job.h"
#include "smf/midi_file_reader.h"

namespace {

// Anything shorter is an error page or a fragment, not a song.
constexpr float shortestSongSeconds = 30;
constexpr std::size_t smallestNoteFileBytes = 100;
constexpr std::string_view fileError = "File error, please try again!";

// Each of these fills `value` only when the body passes its check.

Task Accept(Bytes body, std::optional<AudioClipPtr>* value) {
    // Decoding goes on over several frames, and the length is compared only once it has ended. A
    // clip of exactly 30 s is refused.
    const AudioClipPtr clip = AudioClip::FromBytes("", std::move(body));
    while (clip->IsLoading()) co_await NextFrame;
    if (clip->Length() > shortestSongSeconds) *value = clip;
}

Task Accept(Bytes body, std::optional<Bytes>* value) {
    // The size is tested first, which spares the parser tiny bodies. The body is moved only after
    // parsing, as the parser still needs it; the parsed result is dropped and the raw bytes are
    // the value.
    if (body.size() > smallestNoteFileBytes && Smf::MidiFileReader::FromBytes(body)) *value = std::move(body);
    co_return;
}

Task Accept(Bytes body, std::optional<std::string>* value) {
    *value = AsText(body);
    co_return;
}

// The returned function owns the PNG bytes, so they last as long as the job that runs it. It
// ignores the stop token, so a decoding that has begun runs to its end. Null stands for a picture
// that does not decode.
std::function<Texture(std::stop_token)> PictureDecoding(Bytes png) {
    return [png = std::move(png)](const std::stop_token&) -> Texture {
        std::optional<Picture> picture = Picture::DecodePng(png);
        return picture ? std::make_shared<Picture>(std::move(*picture)) : nullptr;
    };
}

Task Accept(Bytes body, std::optional<Texture>* value) {
    BackgroundJob<Texture> decoding(PictureDecoding(std::move(body)));
    while (!decoding.IsDone()) co_await NextFrame;
    if (Texture texture = decoding.Take()) *value = std::move(texture);
}

void FailRequest(const std::string& getter, const std::string& url, const std::string& error, std::uint64_t received) {
    Console::Error(getter + " FAIL: " + error);
    WWWHelper::OnContentFailed().Raise(url, error, received);
}

// A song of the cache is read from its file as it plays.
Task GetAudioFile(std::string getter, std::string url, std::string fileName, WWWHelper::GetResult<AudioClipPtr> result,
                  float timeOut) {
    // Lives in this coroutine's frame and is filled through a pointer, so the loading has to be
    // awaited before the frame ends.
    WWWHelper::AudioFileLoad load;
    auto loading = WWWHelper::LoadAudioFile(url.substr(WebRequest::fileScheme.size()), timeOut,
                                            WWWHelper::largestDownloadBytes, &load);
    co_await loading;
    if (load.clip && load.clip->Length() > shortestSongSeconds) {
        Console::Log(getter + " DONE " + url);
        co_return Call(result, FileStatus::Success, load.clip, "");
    }
    // Separates a file that could not be read, which is reported as a failed request with 0 bytes
    // and its own error, from one that was read but is broken or too short, which gets the general
    // file error. The cache file goes in both cases.
    const bool hasFailedToRead = load.isUnopened || load.hasTimedOut;
    if (hasFailedToRead) FailRequest(getter, url, load.error, 0);
    WWWHelper::Delete(fileName);
    Call(result, FileStatus::Fail, AudioClipPtr(), hasFailedToRead ? load.error : std::string(fileError));
}

template <class T>
Task Get(std::string getter, std::string url, std::string fileName, WWWHelper::GetResult<T> result, float timeOut) {
    constexpr bool isPicture = std::same_as<T, Texture>;
    // Decided at compile time, because GetAudioFile takes only an audio callback. Audio from a web
    // address goes on below and is held in memory as a body.
    if constexpr (std::same_as<T, AudioClipPtr>) {
        if (url.starts_with(WebRequest::fileScheme)) {
            auto loading =
                GetAudioFile(std::move(getter), std::move(url), std::move(fileName), std::move(result), timeOut);
            co_await loading;
            co_return;
        }
    }
    WebRequest request = WebRequest::Get(url, timeOut);
    while (!request.IsDone()) co_await NextFrame;

    if (const std::string error = request.Error(); !error.empty()) {
        // A picture that fails to arrive raises the event but writes no console error.
        if (isPicture) {
            WWWHelper::OnContentFailed().Raise(url, error, request.BytesReceived());
        } else {
            FailRequest(getter, url, error, request.BytesReceived());
        }
        // Does nothing for an empty name, which has no cache path.
        WWWHelper::Delete(fileName);
        Call(result, FileStatus::Fail, T(), error);
        co_return;
    }

    std::optional<T> value;
    std::string error(fileError);
    try {
        // The type of `value` picks the overload. An exception thrown while checking comes out at
        // the co_await, and its text replaces the general error.
        auto check = Accept(request.TakeBody(), &value);
        co_await check;
    } catch (const std::exception& failure) {
        error = failure.what();
    }

    if (value) {
        Console::Log(getter + " DONE " + url);
        Call(result, FileStatus::Success, std::move(*value), "");
    } else {
        // A picture that arrives but does not decode leaves its cache file in place.
        if (!isPicture) WWWHelper::Delete(fileName);
        Call(result, FileStatus::Fail, T(), error);
    }
}

}  // namespace

// The type of `result` sets T for Get here and in the getters below; the name passed along is only
// for the log.
Task WWWHelper::DoGetAudio(std::string url, std::string fileName, GetResult<AudioClipPtr> result, float timeOut) {
    return Get("DoGetAudio", std::move(url), std::move(fileName), std::move(result), timeOut);
}

Task WWWHelper::DoGetBytes(std::string url, std::string fileName, GetResult<Bytes> result, float timeOut) {
    return Get("DoGetBytes", std::move(url), std::move(fileName), std::move(result), timeOut);
}

Task WWWHelper::DoGetString(std::string url, std::string fileName, GetResult<std::string> result, float timeOut) {
    return Get("DoGetString", std::move(url), std::move(fileName), std::move(result), timeOut);
}

Task WWWHelper::DoGetTexture(std::string url, std::string fileName, GetResult<Texture> result, float timeOut) {
    return Get("DoGetTexture", std::move(url), std::move(fileName), std::move(result), timeOut);
}

Task WWWHelper::DoLoadSprite(std::string url, std::function<void(Sprite)> result) {
    // The empty name means that there is no cache file to delete. The status can be ignored, since
    // the texture is null after a failure.
    return DoGetTexture(std::move(url), "", [result](FileStatus, const Texture& texture, const std::string&) {
        Sprite sprite;
        // Whatever goes wrong in here, `result` is still called, then with a default sprite.
        try {
            if (texture) sprite = Sprite::FromPicture(*texture).WithPivot({0, 0});
        } catch (const std::exception& failure) {
            Console::Error(std::string("DoLoadSprite: ") + failure.what());
        }
        Call(result, sprite);
    });
}
