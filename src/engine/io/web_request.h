// One GET of a web address or a local file. It moves on a little every frame, and the main thread never waits for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "base/files.h"

struct DownloadLeftover;

// Nothing here throws: whatever goes wrong ends the request with an Error(). Dropping a request aborts it.
class WebRequest {
public:
    // Starts with "http://" or "https://".
    static bool IsWebAddress(std::string_view text);
    // What a local file's address starts with.
    static constexpr std::string_view fileScheme = "file://";

    // Into memory, from a web address or from "file://" and a path as it stands. `timeLimit` is in unscaled seconds. An
    // answer that declares or delivers more than `largestBytes`, or than memory is given for, fails.
    static WebRequest Get(const std::string& url, float timeLimit = std::numeric_limits<float>::infinity(),
                          std::uint64_t largestBytes = std::numeric_limits<std::uint64_t>::max());
    // Streams a web address into a draft, which becomes `file` only once it is whole and on the disk. An answer that
    // declares more than `largestBytes`, or delivers more, fails before any of it is written; so does one that stays
    // below `slowestBytesPerSecond` for a minute by the wall clock, or lasts longer than `wallClockSeconds`.
    // With `leftover`, a download that ends unfinished leaves its bytes there, and one of the same address that starts
    // with them asks only for the rest: a server that answers with the rest of the same file continues the draft, one
    // that answers with the whole file starts it over, and one that answers with another part fails it.
    static WebRequest Download(const std::string& url, const std::filesystem::path& file,
                               std::uint64_t largestBytes = std::numeric_limits<std::uint64_t>::max(),
                               std::uint32_t slowestBytesPerSecond = 0,
                               double wallClockSeconds = std::numeric_limits<double>::infinity(),
                               const std::shared_ptr<DownloadLeftover>& leftover = nullptr);
    static WebRequest Failed(std::string error);

    // Clears away the drafts that a killed game left. For start-up, before any download.
    static void RemoveUnfinishedDownloads(const std::filesystem::path& folder);

    // For the runtime, once a frame. A request's state changes only here and in Abort.
    static void AdvanceAll();
    // For hosts with a simulated clock: waits until a socket stirs, if any is in use, but no longer than this.
    static void AwaitNetwork(std::chrono::milliseconds longest);

    bool IsDone() const;
    // Empty unless it has failed. A status outside 2xx and a body shorter than declared are failures.
    const std::string& Error() const;
    // From 0 to 1. It stays at 0 while the length is unknown.
    float Progress() const;
    std::uint64_t BytesReceived() const;
    // As the answer declared it; 0 while unknown.
    std::uint64_t BytesExpected() const;
    Bytes TakeBody();

    void Abort();

private:
    struct State;
    struct Running;

    explicit WebRequest(std::shared_ptr<State> state) : state(std::move(state)) {}

    template <class Kind, class... Arguments>
    static WebRequest Start(float timeLimit, const Arguments&... arguments);

    std::shared_ptr<State> state;
};
