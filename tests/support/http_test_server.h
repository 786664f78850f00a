// A real HTTP server on loopback that behaves as badly as a test asks.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/ref.h"

class HeadlessHost;

// It takes its turn before each of the host's frames and runs on the host's clock, so a busy machine slows server and
// game alike. It may outlive a launch, but not the host.
class HttpTestServer : public Tracked {
public:
    enum class Delivery {
        Whole,
        // Half the body, and then silence.
        Stall,
        // Half the body, and then the connection closes.
        CutOff,
        // A tenth of the body every `trickleSeconds`.
        Trickle,
        // The body again and again, and never an end.
        Endless,
    };

    struct Answer {
        Bytes body;
        Delivery delivery = Delivery::Whole;
        int status = 200;
        std::string location;
        bool declaresLength = true;
        double trickleSeconds = 1;
        // Declared in place of the body's own size.
        std::optional<std::uint64_t> declaredLength;
        // The body comes at most this fast, in bytes a second; 0 is as fast as the connection takes it.
        double bytesPerSecond = 0;
        // The head drips out evenly over this long before any of the body. Not for an endless body.
        double headSeconds = 0;
        // Where the body goes silent for `pauseSeconds`, or the connection closes, in the first answer after Serve
        // alone.
        std::optional<std::uint64_t> pauseAt;
        double pauseSeconds = 0;
        std::optional<std::uint64_t> dropAt;
        // A request for "bytes=N-" gets the rest of the body from N, as 206 with its Content-Range; a request beyond
        // the body gets 416. Without this, a range request gets the whole body.
        bool acceptsRanges = false;
        // A range answer that starts this many bytes after what was asked, and says so.
        std::uint64_t rangeSkew = 0;
        std::string entityTag;
    };

    explicit HttpTestServer(HeadlessHost& host);
    ~HttpTestServer();

    // A path starts with "/". Those that have no answer get 404.
    std::string Url(const std::string& path) const;
    // These return the path's address.
    std::string Serve(const std::string& path, Answer answer);
    std::string Redirect(const std::string& path, std::string location);

    int RequestCount(const std::string& path) const;
    // Of the body, over every request of the path.
    std::uint64_t BodyBytesSent(const std::string& path) const;

private:
    struct Connection;

    void TakeTurn(double now);
    void ReadRequest(Connection& connection, double now);

    int listener;
    int port = 0;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requestCounts;
    std::map<std::string, std::uint64_t> bodyBytesSent;
    std::list<Connection> connections;
};
