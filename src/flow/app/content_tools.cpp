// Diagnostic actions for those who prepare the catalogue: filling the download cache, and ranking the songs.
#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "flow/game_ui_manager.h"
#include "songs/midi_helper.h"
#include "songs/song_file_names.h"
#include "ui/messages/ui_toast.h"

namespace {

// Decides how trouble is told: a mirror's failure goes to the console as an error, one of the main
// address to the player's screen as a toast.
enum class Source { MainAddress, Mirror };

// Takes its strings by value, as the tasks below do with their arguments: a coroutine goes on
// after the caller's temporaries are gone, and a reference to them would dangle.
Task DownloadIfMissing(std::string url, std::string fileName, Source source, std::uint64_t largestBytes) {
    // Leaves without a report, so a song that lacks an address does not count as a failure.
    if (!WWWHelper::IsDownloadAddress(url) || WWWHelper::IsExit(fileName)) co_return;
    const bool isMirror = source == Source::Mirror;
    isMirror ? Console::Log("Downloading: " + url) : DebugMode::Log("Downloading: " + url);

    const auto report = [url, isMirror](FileStatus status, const std::string&) {
        DebugMode::Log(NameOf(status) + " " + url);
        if (status != FileStatus::Success) isMirror ? Console::Error(url) : UIToast::ShowError(url);
    };
    auto download = WWWHelper::DoDownloadFile(url, fileName, report, WWWHelper::defaultTimeOut, largestBytes);
    co_await download;
}

// The cache names come from the id alone, so the main address and the mirrors fill the same two
// files. The notes wait until the audio is through, which keeps it to one transfer at a time.
Task DownloadSong(std::string id, TrackData addresses, Source source) {
    auto audio = DownloadIfMissing(addresses.urlAudio, CachedAudioName(id), source, WWWHelper::largestDownloadBytes);
    co_await audio;
    // Notes are held to the size limit of the reader that parses them, not to the general one.
    auto notes =
        DownloadIfMissing(addresses.urlMidi, CachedNotesName(id), source, Smf::MidiFileReader::largestFileBytes);
    co_await notes;
}

Task DoDownloadAllContent(std::vector<TrackPtr> tracks) {
    for (const TrackPtr& track : tracks) {
        const TrackData addresses{track->urlAudio, track->urlMidi};
        auto song = DownloadSong(track->id, addresses, Source::MainAddress);
        co_await song;
    }
}

// Tries the mirrors in their order. A file that one has delivered is no longer missing for the
// next, so a song's audio and notes may come from different mirrors.
Task DoDownloadAllContentBackup(std::vector<TrackPtr> tracks) {
    for (const TrackPtr& track : tracks) {
        // A copy, because the loop pauses at each download and the track's own list could change
        // meanwhile.
        const std::vector<TrackData> mirrors = track->urlAudioList;
        for (const TrackData& mirror : mirrors) {
            auto song = DownloadSong(track->id, mirror, Source::Mirror);
            co_await song;
        }
    }
}

std::string SurveyTable(std::vector<MidiData> songs) {
    // Stable, so songs with equal points keep the order in which they were surveyed.
    std::ranges::stable_sort(songs, {}, &MidiData::totalPoint);
    std::string table = "Index\tLevel\tDeltaTime\tDeltaPoint\tPoint\tTime\tNotes\tavgNote\tId";
    int level = 0;
    for (MidiData& song : songs) {
        // The level is the rank by rising points, from 0: songs with 30, 10 and 20 points get
        // levels 2, 0 and 1.
        song.level = level++;
        // The order must match the headings above, since only the position ties a value to its
        // column.
        const std::string fields[] = {FormatNumber(song.index, "00"),
                                      FormatNumber(song.level, "00"),
                                      FormatNumber(song.minDeltaTime, "0.000"),
                                      FormatNumber(song.minDeltaTimePoint, "00.0"),
                                      FormatNumber(song.totalPoint, "00.0"),
                                      FormatNumber(song.totalTime, "000"),
                                      FormatNumber(song.totalNote, "000"),
                                      FormatNumber(song.AvgNotePerLength(), "0.000"),
                                      song.id};
        table += "\n" + Join(fields, "\t");
    }
    return table;
}

Task DoAnalysicMidi(std::vector<TrackPtr> tracks) {
    std::vector<MidiData> songs;
    // Refers to a local of this coroutine, which lives on while it waits. A song whose survey
    // yields nothing is left out of the table.
    const auto keep = [&songs](std::optional<MidiData> song) {
        if (song) songs.push_back(std::move(*song));
    };
    for (const TrackPtr& track : tracks) {
        if (track->id.empty()) continue;
        // Awaited one by one, so the songs arrive in the order of the tracks.
        auto survey = MidiHelper::CaculateMidiData(track, keep);
        co_await survey;
    }
    const std::string table = SurveyTable(std::move(songs));
    DebugMode::Log(table);
    Console::Log(table);
}

}  // namespace

void GameUIManager::DownLoadAllContent() {
    StartTask(DoDownloadAllContent(UserData().tracks));
}

void GameUIManager::DownLoadAllContentBackup() {
    StartTask(DoDownloadAllContentBackup(UserData().tracks));
}

void GameUIManager::AnalysicAllContent() {
    StartTask(DoAnalysicMidi(UserData().tracks));
}
