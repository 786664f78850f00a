#include "data/www_helper.h"

#include <fmt/core.h>

#include "base/number_format.h"
#include "data/download_pace.h"
#include "data/stall_timer.h"
#include "engine/app.h"
#include "engine/io/download_draft.h"
#include "engine/io/web_request.h"

namespace {

struct DownloadEvents {
    Event<FileStatus, float> processChanged;
    Event<bool, const std::string&, const std::string&> downloadEnded;
    Event<const std::string&, const std::string&, std::uint64_t> contentFailed;
};

// libcurl's own limit, on the wall clock, comes a little after the game's, which decides while its clock runs.
constexpr double wallClockSlackSeconds = 1;

// A server that declares no length leaves the share of the whole unknown, so the bar follows the bytes towards a
// whole that it never reaches, and stands halfway at the size of a song of about four minutes.
constexpr double halfwayBytesWithoutALength = 4'000'000;

float ShownProgress(const WebRequest& request) {
    if (request.BytesExpected() > 0 || request.IsDone()) return request.Progress();
    const auto received = static_cast<double>(request.BytesReceived());
    return static_cast<float>(received / (received + halfwayBytesWithoutALength));
}

WebRequest StartDownload(const std::string& url, const std::filesystem::path& path, std::uint64_t largestBytes,
                         double seconds, const std::shared_ptr<DownloadLeftover>& leftover) {
    if (path.empty()) return WebRequest::Failed("Invalid file name");
    return WebRequest::Download(url, path, largestBytes, WWWHelper::slowestBytesPerSecond,
                                seconds + wallClockSlackSeconds, leftover);
}

}  // namespace

void WWWHelper::OnCreate() {
    BecomeInstance();
    WebRequest::RemoveUnfinishedDownloads(App::DataFolder());
}

bool WWWHelper::IsDownloadAddress(std::string_view text) {
    return WebRequest::IsWebAddress(text);
}

std::filesystem::path WWWHelper::FileNameToPath(std::string_view fileName) {
    return IsSafeFileName(fileName) ? App::DataFolder() / fileName : std::filesystem::path();
}

bool WWWHelper::IsExit(std::string_view fileName) {
    return FileExists(FileNameToPath(fileName));
}

bool WWWHelper::IsTakenByFolder(std::string_view fileName) {
    const std::filesystem::path path = FileNameToPath(fileName);
    std::error_code unknown;
    if (path.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(path, unknown))) return false;
    Console::Warning("[DoGetFile] " + path.string() + " is a folder: the file is fetched and not kept");
    return true;
}

void WWWHelper::DeleteIfUnreadable(std::string_view fileName) {
    if (!IsExit(fileName)) return;
    try {
        const ByteSource opened(FileNameToPath(fileName), largestDownloadBytes);
    } catch (const std::system_error& failure) {
        Console::Warning(std::string("[DoGetFile] ") + failure.what() + ": it is downloaded again");
        Delete(fileName);
    }
}

void WWWHelper::Delete(std::string_view fileName) {
    std::error_code failure;
    if (IsExit(fileName)) std::filesystem::remove(FileNameToPath(fileName), failure);
    if (failure) Console::Error("[WWWWHeper] + Delete: " + failure.message());
}

bool WWWHelper::IsConnected() {
    const Reachability reachability = App::CurrentHost().Network();
    const bool connected = reachability != Reachability::NotReachable;
    if (WWWHelper* helper = instance()) {
        helper->network = reachability;
        helper->isConnected = connected;
    }
    return connected;
}

Event<FileStatus, float>& WWWHelper::OnProcessChanged() {
    return Shared<DownloadEvents>().processChanged;
}

Event<bool, const std::string&, const std::string&>& WWWHelper::OnDownloadEnded() {
    return Shared<DownloadEvents>().downloadEnded;
}

Event<const std::string&, const std::string&, std::uint64_t>& WWWHelper::OnContentFailed() {
    return Shared<DownloadEvents>().contentFailed;
}

Task WWWHelper::DoDownloadFile(std::string url, std::string fileName, LoadResult<std::string> result, float timeOut,
                               std::uint64_t largestBytes, double seconds, std::shared_ptr<DownloadLeftover> leftover) {
    const std::string path = FileNameToPath(fileName);
    const double endsAt = Time::UnscaledNow() + seconds;
    WebRequest request = StartDownload(url, path, largestBytes, seconds, leftover);
    StallTimer stall(timeOut, slowestBytesPerSecond);
    DownloadPace pace(timeOut);
    std::optional<std::string> whyGivenUp;

    // Bytes, not the fraction, which only estimates the whole where a server declares no length.
    while (!request.IsDone() && !stall.HasStalled(static_cast<double>(request.BytesReceived()))) {
        const double now = Time::UnscaledNow();
        whyGivenUp = now >= endsAt
                         ? fmt::format("its {:.0f} s are over", seconds)
                         : pace.WhyHopeless(now, request.BytesReceived(), request.BytesExpected(), endsAt - now);
        if (whyGivenUp) break;
        OnProcessChanged().Raise(FileStatus::Download, ShownProgress(request));
        co_await NextFrame;
    }

    if (!request.IsDone()) {
        if (whyGivenUp) Console::Log("[DoDownloadFile] " + url + " is given up: " + *whyGivenUp);
        // Takes the draft away with it, unless the leftover keeps it for the next try.
        request.Abort();
        OnDownloadEnded().Raise(false, "TimeOut", url);
        Console::Error("[DoDownloadFile] " + path + " TimeOut");
        Call(result, FileStatus::TimeOut, ToText(stall.IdleSeconds()));
    } else if (!request.Error().empty()) {
        OnDownloadEnded().Raise(false, request.Error(), url);
        Console::Error(request.Error() + " " + url);
        Call(result, FileStatus::Fail, "");
    } else {
        OnDownloadEnded().Raise(true, "done", url);
        Console::Log("Successfully downloaded and saved to " + path + "\n url: " + url);
        Call(result, FileStatus::Success, path);
    }
}

Task WWWHelper::DownloadUnlessCached(std::string url, std::string fileName, float timeOut, bool autoRetry,
                                     std::uint64_t largestBytes, DownloadDeadline deadline) {
    // A try that is cut off leaves what it got to the next, which asks only for the rest when the server allows it.
    // Whatever is left at the end goes with it.
    const auto leftover = std::make_shared<DownloadLeftover>();
    for (int attemptsLeft = autoRetry ? 2 : 1; attemptsLeft > 0 && !IsExit(fileName); --attemptsLeft) {
        const double seconds = deadline.SecondsForAttempt();
        if (seconds <= 0) {
            Console::Log("[DoDownloadFile] " + url + " is not tried: no time is left");
            co_return;
        }
        auto download = DoDownloadFile(url, fileName, nullptr, timeOut, largestBytes, seconds, leftover);
        co_await download;
    }
}
