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

// Each of these fills `value` only when the body passes its check.

Task Accept(Bytes body, std::optional<AudioClipPtr>* value) {
    const AudioClipPtr clip = AudioClip::FromBytes("", std::move(body));
    while (clip->IsLoading()) co_await NextFrame;
    if (clip->Length() > shortestSongSeconds) *value = clip;
}

Task Accept(Bytes body, std::optional<Bytes>* value) {
    if (body.size() > smallestNoteFileBytes && Smf::MidiFileReader::FromBytes(body)) *value = std::move(body);
    co_return;
}

Task Accept(Bytes body, std::optional<std::string>* value) {
    *value = AsText(body);
    co_return;
}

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

template <class T>
Task Get(std::string getter, std::string url, std::string fileName, WWWHelper::GetResult<T> result, float timeOut) {
    constexpr bool isPicture = std::same_as<T, Texture>;
    WebRequest request = WebRequest::Get(url, timeOut);
    while (!request.IsDone()) co_await NextFrame;

    if (const std::string error = request.Error(); !error.empty()) {
        if (!isPicture) Console::Error(getter + " FAIL: " + error);
        WWWHelper::OnContentFailed().Raise(url, error, request.BytesReceived());
        WWWHelper::Delete(fileName);
        Call(result, FileStatus::Fail, T(), error);
        co_return;
    }

    std::optional<T> value;
    std::string error = "File error, please try again!";
    try {
        auto check = Accept(request.TakeBody(), &value);
        co_await check;
    } catch (const std::exception& failure) {
        error = failure.what();
    }

    if (value) {
        Console::Log(getter + " DONE " + url);
        Call(result, FileStatus::Success, std::move(*value), "");
    } else {
        if (!isPicture) WWWHelper::Delete(fileName);
        Call(result, FileStatus::Fail, T(), error);
    }
}

}  // namespace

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
    return DoGetTexture(std::move(url), "", [result](FileStatus, const Texture& texture, const std::string&) {
        Sprite sprite;
        try {
            if (texture) sprite = Sprite::FromPicture(*texture).WithPivot({0, 0});
        } catch (const std::exception& failure) {
            Console::Error(std::string("DoLoadSprite: ") + failure.what());
        }
        Call(result, sprite);
    });
}
