// One HTTP or HTTPS GET through libcurl. Certificates are checked, and redirects stay on those two schemes.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/transfer.h"

struct HttpLimits {
    // An answer that declares more fails before its body.
    std::uint64_t largestBytes = std::numeric_limits<std::uint64_t>::max();
    // Slower than this for a minute of the wall clock fails; 0 allows any pace.
    std::uint32_t slowestBytesPerSecond = 0;
    // The whole transfer, on the wall clock, for when the game's clock stands still. None when it is not finite.
    double longestSeconds = std::numeric_limits<double>::infinity();
};

// A request for the rest of a file from `from` on. With `ifRange`, a version of the file that has changed since answers
// whole instead.
struct HttpRange {
    std::uint64_t from = 0;
    std::string ifRange;
};

// What the last answer's head said, once its body has begun or it has ended.
struct HttpHead {
    // "bytes first-last/total" of a 206.
    struct ContentRange {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::uint64_t total = 0;
    };

    long status = 0;
    std::optional<ContentRange> range;
    std::string entityTag;
    std::string lastModified;
};

class HttpTransfer : public Transfer {
public:
    explicit HttpTransfer(const std::string& url, HttpLimits limits = {}, HttpRange range = {});
    ~HttpTransfer() override;

    // Appends what has arrived to the body.
    bool Advance(TransferProgress& progress) override;
    const HttpHead& Head() const { return head; }

    static void AwaitActivity(std::chrono::milliseconds longest);

private:
    class Session;
    struct SharedSession;

    static std::size_t Receive(const char* data, std::size_t size, std::size_t count, HttpTransfer* transfer);
    static std::size_t ReceiveHead(const char* data, std::size_t size, std::size_t count, HttpTransfer* transfer);
    void Configure(const std::string& url, const HttpLimits& limits);
    void AskForRange(const HttpRange& range);
    void ReadOneFrame();
    void RequireSuccess() const;

    std::shared_ptr<Session> session;
    std::unique_ptr<void, void (*)(void*)> handle;
    // The request's own header lines, which libcurl reads as long as the transfer lasts.
    std::unique_ptr<void, void (*)(void*)> fields;
    HttpHead head;
    // A streamed answer is taken away every frame, so this holds only for one kept whole.
    std::uint64_t largestBody;
    Bytes arrived;
    bool isPaused = false;
    // libcurl's code, once the transfer has ended.
    std::optional<int> outcome;
};
