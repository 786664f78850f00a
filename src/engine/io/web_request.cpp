/*
 * Requests run in small steps on the caller's thread. Starting one builds a State that owns a
 * Transfer, and a shared list keeps a weak pointer to it. AdvanceAll goes through that list and
 * lets each transfer do what it can, until success, an exception or the deadline makes State::End
 * destroy the transfer. A missing transfer is what marks a request as done, so Error, Progress and
 * Abort all depend on it. Bodies for memory gather in the State's progress, while a download
 * passes its bytes on to a draft and commits that in a background job.
 */
#include "engine/io/web_request.h"

#include <algorithm>
#include <utility>

#include "base/shared_state.h"
#include "engine/frame_time.h"
#include "engine/io/download_draft.h"
#include "engine/io/http_transfer.h"
#include "engine/tasks/background_job.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in a background job, so Advance only polls. Progress therefore jumps from
// nothing to the full size in one step.
class FileTransfer : public Transfer {
public:
    FileTransfer(const fs::path& path, std::uint64_t largestBytes)
        : reading([path, largestBytes](const std::stop_token&) { return ReadFile(path, largestBytes); }) {}

    bool Advance(TransferProgress& progress) override {
        if (!reading.IsDone()) return false;
        progress.body = reading.Take();
        progress.received = progress.body.size();
        return true;
    }

private:
    BackgroundJob<Bytes> reading;
};

// Goes through two phases: while `commit` is empty, each step moves bytes from the HTTP answer to
// the draft; afterwards each step only asks whether the commit has finished.
class DownloadTransfer : public Transfer {
public:
    DownloadTransfer(const std::string& url, const fs::path& file, std::uint64_t largestBytes,
                     std::uint32_t slowestBytesPerSecond, double wallClockSeconds,
                     const std::shared_ptr<DownloadLeftover>& leftover)
        : url(url),
          largestBytes(largestBytes),
          leftover(leftover),
          taken(TakeLeftover(url, leftover)),
          draft(taken.draft ? std::move(taken.draft) : std::make_shared<DownloadDraft>(file)),
          http(url,
               {.largestBytes = largestBytes,
                .slowestBytesPerSecond = slowestBytesPerSecond,
                .longestSeconds = wallClockSeconds},
               {.from = draft->Size(), .ifRange = IfRangeOf(taken)}) {}

    DownloadTransfer(const DownloadTransfer&) = delete;
    DownloadTransfer& operator=(const DownloadTransfer&) = delete;
    // Once `commit` is set, the draft has been moved into the job and Leave would find a null
    // pointer.
    ~DownloadTransfer() override {
        if (!commit) Leave();
    }

    bool Advance(TransferProgress& progress) override {
        // Reached from the step after the last bytes came. The request isn't done before this,
        // even though every byte has been received.
        if (commit) return commit->IsDone() && commit->Take();

        bool isWhole = false;
        try {
            isWhole = http.Advance(answer);
        } catch (const std::exception&) {
            // What came before the failure is still a part of the file, for a try that takes up from it.
            if (answer.received > 0) Keep(progress, false);
            throw;
        }
        // Must come before the draft is moved into the job below, since it appends the last bytes.
        Keep(progress, isWhole);
        if (isWhole) {
            // Flushing a song to the disk can take many frames.
            commit.emplace([draft = std::move(draft)](const std::stop_token&) {
                draft->Commit();
                return true;
            });
        }
        return false;
    }

private:
    // Moves the bytes of this step into the draft and counts them from the start of the file. With
    // 600 of 1000 bytes kept earlier and 100 of the remaining 400 received, progress reads 700 of
    // 1000.
    void Keep(TransferProgress& progress, bool isWhole) {
        // Has to run before `offset` is used and before anything is appended, because it may
        // restart the draft. An empty but complete answer gets here through `isWhole`.
        if (!isHeadTaken && (answer.received > 0 || isWhole)) TakeHead();
        progress.received = offset + answer.received;
        progress.expected = answer.expected > 0 ? offset + answer.expected : 0;
        // The declared length counts as soon as it is known, so a lie about it costs nothing but the headers.
        if (progress.expected > largestBytes || progress.received > largestBytes) {
            throw std::runtime_error("The file is too large");
        }
        // Comes after the size check, so bytes that would exceed the limit never reach the draft.
        draft->Append(answer.body);
        // `answer.received` keeps counting, but the bytes must go, or the next step would append
        // them again.
        answer.body.clear();
    }

    static DownloadLeftover TakeLeftover(const std::string& url, const std::shared_ptr<DownloadLeftover>& leftover) {
        if (!leftover || leftover->url != url || !leftover->draft) return {};
        // Emptying the shared leftover keeps a second download with the same pointer from writing
        // to the same draft.
        return std::exchange(*leftover, {});
    }

    // A weak tag may name a file that differs byte for byte, so only a strong one or a date can vouch for the rest.
    static std::string IfRangeOf(const DownloadLeftover& taken) {
        // A tag such as W/"abc" is passed over for the date. Without either, the result is empty.
        if (!taken.entityTag.empty() && !taken.entityTag.starts_with("W/")) return taken.entityTag;
        return taken.lastModified;
    }

    // The first bytes of an answer to a request for the rest: they follow on from the draft, or the answer is the
    // whole file and the draft starts over.
    void TakeHead() {
        isHeadTaken = true;
        const HttpHead& head = http.Head();
        offset = draft->Size();
        if (offset > 0 && !IsRestOfDraft(head)) {
            // A 206 carries only a part, so it can't serve as a new start either. Clearing `taken`
            // sets its total to 0, which keeps Leave from handing the draft on.
            if (head.status == 206) {
                taken = {};
                throw std::runtime_error("The answer is not the rest of the file");
            }
            draft->Restart();
            offset = 0;
        }
        // The answer starts at the first byte, so its own head now identifies the draft. When a
        // draft is continued, the identity from the first try stays in force.
        if (offset == 0) {
            taken = {.url = url,
                     .totalBytes = answer.expected,
                     .entityTag = head.entityTag,
                     .lastModified = head.lastModified};
        }
    }

    bool IsRestOfDraft(const HttpHead& head) const {
        const auto agrees = [](const std::string& before, const std::string& now) {
            return before.empty() || now.empty() || before == now;
        };
        // The range must begin where the draft ends and run to the end of a file of the same size.
        // For 600 of 1000 bytes, first 600, last 999 and total 1000 fit, while last 799 doesn't. A
        // tag or date missing on either side doesn't count against a match.
        return head.status == 206 && head.range && head.range->first == offset &&
               head.range->total == taken.totalBytes && head.range->last + 1 == taken.totalBytes &&
               agrees(taken.entityTag, head.entityTag) && agrees(taken.lastModified, head.lastModified);
    }

    // Only the bytes of a file whose length was declared can be known to be a part of it.
    void Leave() {
        // A try that fails before any answer arrives gets through here with the identity it took
        // over, and so gives the leftover back for another try.
        const bool isPart = taken.totalBytes > 0 && draft->Size() > 0 && draft->Size() < taken.totalBytes;
        if (!leftover || !isPart || !draft->IsWhole()) return;
        taken.draft = std::move(draft);
        *leftover = std::move(taken);
    }

    // The order of these members matters: `taken` is filled from the leftover, `draft` comes out
    // of `taken`, and `http` asks for the bytes after `draft->Size()`.
    std::string url;
    std::uint64_t largestBytes;
    std::shared_ptr<DownloadLeftover> leftover;
    // What identifies the file whose bytes the draft holds.
    DownloadLeftover taken;
    std::shared_ptr<DownloadDraft> draft;
    HttpTransfer http;
    // Counts this answer alone; Keep adds `offset` to get positions in the file.
    TransferProgress answer;
    // Where this answer's bytes start in the file.
    std::uint64_t offset = 0;
    bool isHeadTaken = false;
    std::optional<BackgroundJob<bool>> commit;
};

}  // namespace

struct WebRequest::State {
    // An empty `failure` means success and keeps the body; a failure drops it, so that no partial
    // body can be taken. Destroying the transfer here also means that a leftover is already filled
    // when the caller sees the request as done.
    void End(std::string failure) {
        transfer.reset();
        error = std::move(failure);
        if (!error.empty()) progress.body = {};
    }

    void Advance() {
        try {
            // Success is checked before the deadline, so a transfer that completes in the very
            // frame of its timeout still counts.
            if (transfer->Advance(progress)) return End("");
            if (Time::UnscaledNow() >= deadline) End("Request timeout");
        } catch (const std::exception& failure) {
            End(failure.what());
        }
    }

    // None once the request is done.
    std::unique_ptr<Transfer> transfer;
    TransferProgress progress;
    double deadline = 0;
    std::string error;
};

struct WebRequest::Running {
    // Weak, so that dropping the last WebRequest destroys the State and with it the transfer.
    std::vector<std::weak_ptr<State>> requests;
};

bool WebRequest::IsWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

// Only constructs the transfer; its first Advance comes with the next AdvanceAll. An exception
// from the constructor turns into a request that has already failed.
template <class Kind, class... Arguments>
WebRequest WebRequest::Start(float timeLimit, const Arguments&... arguments) {
    auto state = std::make_shared<State>();
    try {
        state->transfer = std::make_unique<Kind>(arguments...);
    } catch (const std::exception& failure) {
        return Failed(failure.what());
    }
    state->deadline = Time::UnscaledNow() + timeLimit;
    Shared<Running>().requests.push_back(state);
    return WebRequest(state);
}

WebRequest WebRequest::Get(const std::string& url, float timeLimit, std::uint64_t largestBytes) {
    largestBytes = std::min(largestBytes, Transfer::largestBodyInMemory);
    if (url.starts_with(fileScheme)) {
        return Start<FileTransfer>(timeLimit, fs::path(url.substr(fileScheme.size())), largestBytes);
    }
    if (!IsWebAddress(url)) return Failed("Malformed URL");
    return Start<HttpTransfer>(timeLimit, url, HttpLimits{.largestBytes = largestBytes});
}

WebRequest WebRequest::Download(const std::string& url, const fs::path& file, std::uint64_t largestBytes,
                                std::uint32_t slowestBytesPerSecond, double wallClockSeconds,
                                const std::shared_ptr<DownloadLeftover>& leftover) {
    if (!IsWebAddress(url)) return Failed("Malformed URL");
    // The infinite time limit makes the deadline unreachable, which leaves the wall clock limits
    // to the HTTP transfer.
    return Start<DownloadTransfer>(std::numeric_limits<float>::infinity(), url, file, largestBytes,
                                   slowestBytesPerSecond, wallClockSeconds, leftover);
}

WebRequest WebRequest::Failed(std::string error) {
    // Without a transfer the request is done from the start, and it never enters the running list.
    return WebRequest(std::make_shared<State>(State{.error = std::move(error)}));
}

void WebRequest::RemoveUnfinishedDownloads(const fs::path& folder) {
    DownloadDraft::RemoveAll(folder);
}

void WebRequest::AdvanceAll() {
    std::erase_if(Shared<Running>().requests, [](const std::weak_ptr<State>& request) {
        const std::shared_ptr<State> state = request.lock();
        if (state && state->transfer) state->Advance();
        // Drops requests that have been released, aborted or finished, including those that
        // finished in this very pass.
        return !state || !state->transfer;
    });
}

void WebRequest::AwaitNetwork(std::chrono::milliseconds longest) {
    HttpTransfer::AwaitActivity(longest);
}

bool WebRequest::IsDone() const {
    return !state->transfer;
}

const std::string& WebRequest::Error() const {
    return state->error;
}

float WebRequest::Progress() const {
    // A success counts as 1 even if the length was never declared. A failed request stays at the
    // share it had reached.
    if (IsDone() && Error().empty()) return 1;
    const TransferProgress& progress = state->progress;
    if (progress.expected == 0) return 0;
    return std::min(1.0f, static_cast<float>(progress.received) / static_cast<float>(progress.expected));
}

std::uint64_t WebRequest::BytesReceived() const {
    return state->progress.received;
}

std::uint64_t WebRequest::BytesExpected() const {
    return state->progress.expected;
}

Bytes WebRequest::TakeBody() {
    // Moves the body out, so a second call gets an empty one.
    return std::exchange(state->progress.body, {});
}

void WebRequest::Abort() {
    // A request that is already done keeps its result.
    if (!IsDone()) state->End("Request aborted");
}
