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

class HttpTransfer : public Transfer {
public:
    explicit HttpTransfer(const std::string& url, HttpLimits limits = {});
    ~HttpTransfer() override;

    // Appends what has arrived to the body.
    bool Advance(TransferProgress& progress) override;

    static void AwaitActivity(std::chrono::milliseconds longest);

private:
    class Session;
    struct SharedSession;

    static std::size_t Receive(const char* data, std::size_t size, std::size_t count, HttpTransfer* transfer);
    void Configure(const std::string& url, const HttpLimits& limits);
    void ReadOneFrame();
    void RequireSuccess() const;

    std::shared_ptr<Session> session;
    std::unique_ptr<void, void (*)(void*)> handle;
    // A streamed answer is taken away every frame, so this holds only for one kept whole.
    std::uint64_t largestBody;
    Bytes arrived;
    bool isPaused = false;
    // libcurl's code, once the transfer has ended.
    std::optional<int> outcome;
};
