#include "data/www_helper.h"

#include "base/number_format.h"
#include "data/stall_timer.h"
#include "engine/app.h"
#include "engine/io/web_request.h"

namespace {

struct DownloadEvents {
    Event<FileStatus, float> processChanged;
    Event<bool, const std::string&, const std::string&> downloadEnded;
    Event<const std::string&, const std::string&, std::uint64_t> contentFailed;
};

WebRequest StartDownload(const std::string& url, const std::filesystem::path& path, std::uint64_t largestBytes) {
    if (path.empty()) return WebRequest::Failed("Invalid file name");
    return WebRequest::Download(url, path, largestBytes, WWWHelper::slowestBytesPerSecond);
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
                               std::uint64_t largestBytes) {
    const std::string path = FileNameToPath(fileName);
    WebRequest request = StartDownload(url, path, largestBytes);
    StallTimer stall(timeOut, slowestBytesPerSecond);

    // Bytes, not the fraction: a server that declares no length stays at 0 % while it delivers.
    while (!request.IsDone() && !stall.HasStalled(static_cast<double>(request.BytesReceived()))) {
        OnProcessChanged().Raise(FileStatus::Download, request.Progress());
        co_await NextFrame;
    }

    if (!request.IsDone()) {
        // Takes the draft away with it.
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
                                     std::uint64_t largestBytes) {
    for (int attemptsLeft = autoRetry ? 2 : 1; attemptsLeft > 0 && !IsExit(fileName); --attemptsLeft) {
        auto download = DoDownloadFile(url, fileName, nullptr, timeOut, largestBytes);
        co_await download;
    }
}
