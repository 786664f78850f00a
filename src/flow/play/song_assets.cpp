// Finds the current song's audio and notes wherever they are: packaged, on the device, in the cache or on a server.
#include <fmt/core.h>

#include "base/number_format.h"
#include "base/text.h"
#include "data/www_helper.h"
#include "engine/tasks/main_thread.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/play/ui_load_game.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/texts.h"
#include "music/music_manager.h"
#include "songs/midi_helper.h"
#include "songs/song_file_names.h"
#include "ui/messages/ui_toast.h"

namespace {

constexpr float clipFadeSeconds = 0.25f;
// The share of the loading bar that a download of the audio covers.
constexpr float downloadShare = 0.74f;
// What the audio's downloads leave of the deadline for the notes that are still to come: a note file is small.
constexpr double secondsKeptForNotes = 10;

// Filled by a nested task; it lives in the frame of the task that awaits that one.
template <class T>
struct Loaded {
    // Starts as a failure, so a load that never reports back is not taken for a success.
    FileStatus status = FileStatus::Fail;
    T data{};

    // Success alone is not enough: a null clip or an empty file compares equal to T() and counts
    // as failed.
    bool IsGood() const { return status == FileStatus::Success && data != T(); }
    // The callback keeps a pointer to this object, which must therefore stay in place until the
    // load has answered.
    WWWHelper::LoadResult<T> Receiver() {
        return [this](FileStatus result, T value) { *this = {result, std::move(value)}; };
    }
};

std::string SomethingWrong(const std::string& code) {
    return "Sometime wrong...! #" + code;
}

void ShowLoadFailure(FileStatus status) {
    if (status == FileStatus::NoInternet) return UIToast::ShowError(Localized("base_NoInternetNotice"));
    if (status == FileStatus::TimeOut) return UIToast::ShowError(Localized("ConnetionWasLost"));
    UIToast::ShowError(SomethingWrong(ToText(static_cast<int>(status))));
}

// Tries the addresses in turn until one yields the file, each within what is left of the deadline.
template <class T>
Task DOGetData(Loaded<T>* result, std::vector<std::string> pathList, std::string fileName, DownloadDeadline deadline) {
    // Each answer replaces the one before, so after a run of failures the last address's status is
    // what the caller sees.
    const auto keep = [result](FileStatus status, T data, const std::string& error) {
        *result = {status, std::move(data)};
        if (!result->IsGood() || !error.empty()) PopupMesBox::ShowError("Load Game Fail", error);
    };
    for (std::size_t i = 0; i < pathList.size(); ++i) {
        // After a success the remaining addresses are passed over, and only the log line below
        // still runs for them.
        if (!result->IsGood()) {
            auto get = WWWHelper::DoGetFile<T>(pathList[i], fileName, keep, WWWHelper::defaultTimeOut, true, deadline);
            co_await get;
        }
        Console::Log("DOGetData: " + NameOf(result->status));
    }
}

// The pointer to member picks the audio or the note address, so one path serves both kinds of
// file. The main address goes first and the mirrors follow only if it fails; with no mirrors the
// main address's failure stands.
template <class T>
Task GetFromAnyAddress(Loaded<T>* result, TrackPtr track, std::string TrackData::*address, std::string fileName,
                       DownloadDeadline deadline) {
    std::vector<std::string> mirrors;
    for (const TrackData& mirror : track->urlAudioList) mirrors.push_back(mirror.*address);

    // Wraps the track's two addresses in a TrackData, so that the same pointer to member reads
    // them; their order must match its fields.
    const TrackData main{track->urlAudio, track->urlMidi};
    auto fromMain = DOGetData(result, std::vector(1, main.*address), fileName, deadline);
    co_await fromMain;
    if (result->IsGood()) co_return;

    auto fromMirrors = DOGetData(result, mirrors, fileName, deadline);
    co_await fromMirrors;
}

// Notes that are packaged, on the device or already in the cache need no share of the deadline.
bool AreNotesToDownload(const Track& track) {
    return WWWHelper::IsDownloadAddress(track.urlMidi) && !WWWHelper::IsExit(CachedNotesName(track.id));
}

Task DownloadAudio(Loaded<AudioClipPtr>* result, TrackPtr track, DownloadDeadline deadline) {
    const std::string fileName = CachedAudioName(track->id);
    // Changes this task's own copy of the deadline; the caller's is left as it was.
    if (AreNotesToDownload(*track)) deadline.keptForLater = secondsKeptForNotes;
    const Tracked& listener = GameUIManager::Current();
    if (!WWWHelper::IsExit(fileName)) {
        ShowLoadingNotice("DownloadFisrtTime");
        UILoadGame::Process(UILoadGame::creep, downloadShare, Localized("DownloadFisrtTime"));
        WWWHelper::OnProcessChanged().Subscribe(listener, GameUIManager::WWWHelper_OnProgressStatus);
    }
    auto get = GetFromAnyAddress(result, track, &TrackData::urlAudio, fileName, deadline);
    co_await get;
    // Without this, a later download of notes would drive the loading bar as if it were the audio.
    WWWHelper::OnProcessChanged().Unsubscribe(listener);
}

// An empty address means a packaged clip, a download address the cache or a server, and the rest a
// file on the device. `result` must outlive the returned task, which writes to it.
Task FetchAudio(Loaded<AudioClipPtr>* result, TrackPtr track, DownloadDeadline deadline) {
    if (track->urlAudio.empty()) {
        return WWWHelper::DoLoadResourceAsync(PackagedAudioName(track->id), result->Receiver());
    }
    if (WWWHelper::IsDownloadAddress(track->urlAudio)) return DownloadAudio(result, track, deadline);
    return WWWHelper::DoLoadFileWWW(track->urlAudio, result->Receiver());
}

// Reading a file holds all of it in memory, so one far larger than any song's notes is left unread.
bool IsTooLargeForNotes(const std::string& path) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // A size that cannot be read lets the file through and leaves the failure to the loader; a
    // file of exactly the largest size is still accepted.
    if (failure || size <= Smf::MidiFileReader::largestFileBytes) return false;
    Console::Error(fmt::format("[DoLoadMidi] {} holds {} bytes, more than any song's notes", path, size));
    return true;
}

Task FetchNoteFile(Loaded<Bytes>* result, TrackPtr track, DownloadDeadline deadline) {
    if (WWWHelper::IsDownloadAddress(track->urlMidi)) {
        return GetFromAnyAddress(result, track, &TrackData::urlMidi, CachedNotesName(track->id), deadline);
    }
    // Written to the shared track here, because DoLoadMidi reads the type once the bytes have
    // arrived and are turned into notes.
    if (IsContentFilePath(track->urlMidi)) track->midiType = MidiHelper::MidiType::Easy;
    return WWWHelper::DoLoadFileWWW(track->urlMidi, result->Receiver());
}

// Notes after the end of the audio would have no music.
float SongSeconds(const AudioClipPtr& clip, const Track& track) {
    // The clip in hand may be another song's or the default one, whose length would cut these
    // notes at the wrong place. The audio therefore has to be loaded before the notes for the
    // limit to apply.
    return clip && clip->Name() == track.id ? clip->Length() : MidiHelper::wholeFile;
}

}  // namespace

void GameUIManager::LoadAudioClip(StatusAnswer status, bool autoPlay, bool download) {
    MainThread::Post([status = std::move(status), autoPlay, download] {
        // A preview that was asked for just before a preparation began must not take the music from it.
        GameUIManager* manager = instance();
        // The manager may be gone by the time the posted call runs, and the asker still gets an
        // answer.
        if (!manager || manager->isPreparing) return Call(status, FileStatus::Fail);
        manager->StartTask(manager->DoLoadAudioClip(status, autoPlay, download));
    });
}

// Tries the clip in hand first, then the default clip where the song's own may not be fetched, and
// only then a load. Audio that is not yet in the cache is fetched only if `downloadToPlay` allows
// it and there is a connection.
Task GameUIManager::DoLoadAudioClip(StatusAnswer status, bool autoPlay, bool downloadToPlay,
                                    DownloadDeadline deadline) {
    const TrackPtr track = CurTrack();
    if (!track) co_return;
    // Marks this request as the latest. If request 4 is still loading when 5 begins, 4 finds a 5
    // here after its wait, drops its clip and answers Fail.
    const int request = ++latestAudioRequest;

    // The clip's name records whose audio it holds; TakeClip sets it and ForgetAudioOf spoils it.
    if (clip && clip->Name() == track->id) {
        if (autoPlay && !MusicManager::IsPlaying()) MusicManager::Play(0, true);
        Call(status, FileStatus::Success);
        co_return;
    }
    if (track->urlAudio.empty() && track->id.empty()) {
        PlayDefaultClip(autoPlay);
        co_return;
    }

    const bool needsDownload =
        WWWHelper::IsDownloadAddress(track->urlAudio) && !WWWHelper::IsExit(CachedAudioName(track->id));
    if (needsDownload && !downloadToPlay) {
        PlayDefaultClip(autoPlay);
        Call(status, FileStatus::Fail);
        co_return;
    }
    if (needsDownload && !WWWHelper::IsConnected()) {
        Call(status, FileStatus::NoInternet);
        UIToast::ShowError(Localized("PleaseConnectToTheInternet") + "\n..." + Localized("ToDownloadNecessaryFiles"));
        co_return;
    }

    // Lives in this coroutine's frame, so the fetch can write to it across the wait.
    Loaded<AudioClipPtr> audio;
    auto fetch = FetchAudio(&audio, track, deadline);
    co_await fetch;
    if (request != latestAudioRequest) {
        Call(status, FileStatus::Fail);
    } else if (audio.IsGood()) {
        TakeClip(std::move(audio.data), track->id, status, autoPlay);
    } else {
        // A packaged song that fails to load is told to the caller alone, without a toast.
        if (!track->urlAudio.empty()) ShowLoadFailure(audio.status);
        Call(status, audio.status);
    }
}

void GameUIManager::TakeClip(AudioClipPtr loaded, const std::string& id, const StatusAnswer& status, bool autoPlay) {
    clip = std::move(loaded);
    // Later requests compare this name with the track's id to see whether a load is needed.
    clip->SetName(id);
    MusicManager::Init([status](bool) { Call(status, FileStatus::Success); }, clip, autoPlay, clipFadeSeconds);
}

void GameUIManager::PlayDefaultClip(bool autoPlay) {
    if (audioClipDefault) TakeClip(audioClipDefault, "audioClipDefault", {}, autoPlay);
}

// The music source, too, knows a clip by its name.
void GameUIManager::ForgetAudioOf(const std::string& id) {
    // Makes a load in progress outdated, so it cannot bring back the audio being forgotten.
    ++latestAudioRequest;
    for (const AudioClipPtr& held : {clip, MusicManager::Clip()}) {
        // An id of "song" becomes "song (replaced)", which no longer matches, so the next request
        // loads the audio anew. When both pointers hold the same clip, the second pass finds it
        // already renamed.
        if (held && held->Name() == id) held->SetName(id + " (replaced)");
    }
    if (MusicManager::IsPlaying()) MusicManager::Stop({}, false, 0);
}

Task GameUIManager::DoLoadMidi(StatusAnswer status, DownloadDeadline deadline) {
    const TrackPtr track = CurTrack();
    // Emptied first, so a failure cannot leave the previous song's notes in place.
    notes.clear();
    // The status is ignored; an empty list is what counts as failure at the end.
    const auto keep = [this](FileStatus, const std::vector<NoteData>& loaded) { notes = loaded; };

    const float songSeconds = SongSeconds(clip, *track);
    if (track->urlMidi.empty()) {
        auto load = MidiHelper::DoLoadMidi(keep, PackagedNotesName(track->id), track->midiType, true, songSeconds);
        co_await load;
    } else {
        const bool isDownload = WWWHelper::IsDownloadAddress(track->urlMidi);
        if (!isDownload && IsTooLargeForNotes(track->urlMidi)) {
            ShowLoadFailure(FileStatus::Fail);
            Call(status, FileStatus::Fail);
            co_return;
        }
        Loaded<Bytes> file;
        auto fetch = FetchNoteFile(&file, track, deadline);
        co_await fetch;
        if (!file.IsGood()) {
            if (isDownload) ShowLoadFailure(file.status);
            Call(status, file.status);
            co_return;
        }
        MidiHelper::GetNotesFromBytes(keep, file.data, track->midiType, songSeconds);
        // A file that makes no level is no better than a failed download, and the cache must not keep it as the
        // song's notes: the next tap asks again.
        if (notes.empty() && isDownload) WWWHelper::Delete(CachedNotesName(track->id));
        // When a download of the default type yields no notes, the failure goes to the caller
        // alone.
        const bool isPlainDownload = isDownload && track->midiType == MidiHelper::MidiType::Default;
        if (notes.empty() && !isPlainDownload) ShowLoadFailure(file.status);
    }
    Call(status, notes.empty() ? FileStatus::Fail : FileStatus::Success);
}

void GameUIManager::WWWHelper_OnProgressStatus(FileStatus status, float percent) {
    // A code of 404 is reported as an error and so is a negative one, while 200 passes in silence.
    constexpr int firstHttpError = 400;
    const int code = static_cast<int>(status);
    if (status == FileStatus::Download && percent < 1) {
        UILoadGame::Process(percent, downloadShare, Localized("DownloadFisrtTime"));
        ShowLoadingNotice("DownloadFisrtTime");
    } else if (code < 0 || code >= firstHttpError) {
        Console::Error(SomethingWrong(NameOf(status)));
        ShowError(status);
    }
}

void GameUIManager::ShowError(FileStatus status) {
    const auto twoLines = [](const char* title, const char* message) {
        return Localized(title) + "\n" + Localized(message);
    };
    switch (status) {
        case FileStatus::TimeOut: return UIToast::ShowError(twoLines("ConnetionWasLost", "NoInternetNotice"));
        case FileStatus::IOException:
            return UIToast::ShowError("Sorry, we couldn't save content!\nMay be your phone is NOT enough space!");
        case FileStatus::NoInternet:
            return UIToast::ShowError(twoLines("PleaseConnectToTheInternet", "ToDownloadNecessaryFiles"));
        // The number tells apart the failures that share this message.
        default:
            return UIToast::ShowError(twoLines("UnableToLoadGame", "PleaseSendUsThisErrorReportToHelpFix") + " #" +
                                      ToText(static_cast<int>(status)));
    }
}
