/*
 * Serves prepared answers over real sockets without a thread of its own: before each frame of the
 * host, TakeTurn accepts a connection, reads what has arrived of the requests and sends what is
 * due by the host's clock. A connection first gathers its request; ReadRequest then copies the
 * path's answer into it and builds the response. From there SendWhatIsDue works out in each turn
 * how many bytes should have left by now and sends the difference. The sockets do not block, so
 * what the kernel refuses waits for a later turn.
 */
#include "support/http_test_server.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/text.h"
#include "support/headless_host.h"

namespace {

using Answer = HttpTestServer::Answer;
using Delivery = HttpTestServer::Delivery;

// What one turn sends of an endless body at most, so that the server's own memory stays small.
constexpr std::size_t endlessBytesPerTurn = 1 << 20;

// With `rangeStart`, the head of a 206 for the body from there on.
std::string HeadOf(const Answer& answer, std::optional<std::uint64_t> rangeStart = std::nullopt) {
    const int status = rangeStart ? 206 : answer.status;
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Test\r\nConnection: close\r\n";
    const std::uint64_t whole = answer.declaredLength.value_or(answer.body.size());
    // For a 100-byte body from 40 on, this gives Content-Length 60 and "Content-Range: bytes
    // 40-99/100".
    const std::uint64_t declared = whole - rangeStart.value_or(0);
    if (answer.declaresLength) head += "Content-Length: " + std::to_string(declared) + "\r\n";
    if (rangeStart) {
        head += "Content-Range: bytes " + std::to_string(*rangeStart) + "-" + std::to_string(whole - 1) + "/" +
                std::to_string(whole) + "\r\n";
    }
    if (answer.acceptsRanges) head += "Accept-Ranges: bytes\r\n";
    if (!answer.entityTag.empty()) head += "ETag: " + answer.entityTag + "\r\n";
    if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
    return head + "\r\n";
}

// The N of "Range: bytes=N-".
std::optional<std::uint64_t> RangeStartOf(const std::string& request) {
    const std::string field = "\r\nRange: bytes=";
    const std::size_t at = request.find(field);
    if (at == std::string::npos) return std::nullopt;
    return std::strtoull(request.c_str() + at + field.size(), nullptr, 10);
}

std::size_t BodyBytesAsShaped(const Answer& answer, double seconds) {
    const std::size_t size = answer.body.size();
    if (answer.delivery == Delivery::Endless) return std::numeric_limits<std::size_t>::max();
    if (answer.delivery == Delivery::Whole) return size;
    if (answer.delivery != Delivery::Trickle) return size / 2;
    // The cast counts whole steps only: 200 bytes with trickleSeconds 1 give 200 * 3 / 10 = 60
    // bytes at 3.5 seconds. `min` holds the count once ten steps have passed.
    return std::min(size, size * static_cast<std::size_t>(seconds / answer.trickleSeconds) / 10);
}

std::size_t BodyBytesDue(const Answer& answer, double seconds) {
    // A negative double has no defined conversion to an unsigned size.
    seconds = std::max(seconds, 0.0);
    const std::size_t shaped = BodyBytesAsShaped(answer, seconds);
    if (answer.bytesPerSecond <= 0) return shaped;
    return std::min(shaped, static_cast<std::size_t>(seconds * answer.bytesPerSecond));
}

std::size_t HeadBytesDue(const Answer& answer, std::size_t headSize, double seconds) {
    if (answer.headSeconds <= 0 || seconds >= answer.headSeconds) return headSize;
    return static_cast<std::size_t>(static_cast<double>(headSize) * seconds / answer.headSeconds);
}

}  // namespace

struct HttpTestServer::Connection {
    explicit Connection(int socket) : socket(socket) {
        const int on = 1;
        // Small pieces go out at once instead of waiting for earlier ones to be acknowledged.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket); }

    void SendWhatIsDue(double now) {
        if (answer->delivery == Delivery::Endless) return SendEndlessly(now);
        const double seconds = now - askedAt;
        const std::size_t headSize = response.size() - bodySize;
        const std::size_t headDue = HeadBytesDue(*answer, headSize, seconds);
        const std::size_t due = headDue < headSize ? headDue : headSize + BodyDue(now, seconds - answer->headSeconds);
        // Without MSG_NOSIGNAL a client that has hung up would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t count = send(socket, response.data() + sent, due - sent, MSG_NOSIGNAL);
        const std::size_t before = sent;
        // The total counts body bytes alone: with an 80-byte head, going from 60 to 100 bytes sent
        // adds 100 - 80 = 20.
        sent += std::max<ssize_t>(count, 0);
        *bodyBytesSent += std::max(sent, headSize) - std::max(before, headSize);

        const std::uint64_t reached = bodyStart + (sent - std::min(sent, headSize));
        if (answer->pauseAt == reached && sent == due && !pausedAt) pausedAt = now;
        // Having sent everything ends the connection too, even if the declared length promised
        // more. EAGAIN only means that the socket's buffer is full, so the rest is tried again in
        // a later turn.
        isOver = (count < 0 && errno != EAGAIN) || sent == response.size() ||
                 (sent == due && answer->delivery == Delivery::CutOff) || (answer->dropAt == reached && sent == due);
    }

    // Of the body that this answer sends, as far as its shape, its pause and its drop allow.
    std::size_t BodyDue(double now, double seconds) const {
        // Time spent pausing does not count, so the flow resumes where it stopped: paused at 2
        // seconds for 5, the body is treated at 8 seconds as 3 seconds old.
        const double paused = pausedAt ? std::min(now - *pausedAt, answer->pauseSeconds) : 0;
        std::size_t due = std::min(bodySize, BodyBytesDue(*answer, seconds - paused));
        const bool isPauseOver = pausedAt && now - *pausedAt >= answer->pauseSeconds;
        for (const std::optional<std::uint64_t>& stop :
             {isPauseOver ? std::nullopt : answer->pauseAt, answer->dropAt}) {
            // Stops are places in the whole body: with a start at 40, a pause at 70 lets 30 bytes
            // through. A stop at or before the start is passed over, which also keeps the
            // subtraction from wrapping.
            if (stop && *stop > bodyStart) due = std::min<std::size_t>(due, *stop - bodyStart);
        }
        return due;
    }

    // `response` holds only the head, and the body repeats without end.
    void SendEndlessly(double now) {
        const std::size_t due = std::min(BodyBytesDue(*answer, now - askedAt), bodySent + endlessBytesPerTurn);
        std::string bytes = response.substr(std::min(sent, response.size()));
        const ByteView pattern = answer->body;
        // Starting at bodySent keeps the pattern unbroken between turns; bytes that the socket
        // does not take are built again next time.
        for (std::size_t i = bodySent; i < due; ++i) bytes.push_back(static_cast<char>(pattern[i % pattern.size()]));
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        const auto taken = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        const std::size_t headTaken = std::min(taken, response.size() - std::min(sent, response.size()));
        sent += headTaken;
        bodySent += taken - headTaken;
        isOver = count < 0 && errno != EAGAIN;
    }

    const int socket;
    std::string request;
    std::optional<Answer> answer;
    double askedAt = 0;
    std::string response;
    std::size_t sent = 0;
    std::size_t bodySent = 0;
    // Where in the whole body this answer starts, and how much of it the response holds.
    std::uint64_t bodyStart = 0;
    std::size_t bodySize = 0;
    std::optional<double> pausedAt;
    // Points into the server's map, whose nodes stay in place as other paths are added.
    std::uint64_t* bodyBytesSent = nullptr;
    bool isOver = false;
};

HttpTestServer::HttpTestServer(HeadlessHost& host)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so bind lets the kernel choose a free port, and getsockname
    // then reports which one.
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);

    // A proxy of the developer's machine could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    host.beforeFrame.Subscribe(*this, [this, &host] { TakeTurn(host.Now()); });
}

HttpTestServer::~HttpTestServer() {
    close(listener);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::string HttpTestServer::Serve(const std::string& path, Answer answer) {
    // Serving a path again replaces its answer and so arms a pause or a drop anew, while the
    // path's counts go on.
    answers[path] = std::move(answer);
    return Url(path);
}

std::string HttpTestServer::Redirect(const std::string& path, std::string location) {
    return Serve(path, {.status = 302, .location = std::move(location)});
}

int HttpTestServer::RequestCount(const std::string& path) const {
    return requestCounts.contains(path) ? requestCounts.at(path) : 0;
}

std::uint64_t HttpTestServer::BodyBytesSent(const std::string& path) const {
    return bodyBytesSent.contains(path) ? bodyBytesSent.at(path) : 0;
}

void HttpTestServer::TakeTurn(double now) {
    const int accepted = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted >= 0) connections.emplace_back(accepted);

    for (Connection& connection : connections) {
        if (!connection.answer) ReadRequest(connection, now);
        if (connection.answer) connection.SendWhatIsDue(now);
    }
    // Done after the loop, since erasing inside it would invalidate the loop's iterator.
    // Destroying a connection closes its socket.
    connections.remove_if([](const Connection& connection) { return connection.isOver; });
}

void HttpTestServer::ReadRequest(Connection& connection, double now) {
    char buffer[4096];
    const ssize_t count = recv(connection.socket, buffer, sizeof buffer, 0);
    connection.isOver = count == 0;
    connection.request.append(buffer, std::max<ssize_t>(count, 0));
    // A request may arrive over several turns, at most 4096 bytes in each. Until its blank line is
    // there, the connection has no answer and sends nothing.
    if (!Contains(connection.request, "\r\n\r\n")) return;

    const std::string path = Split(connection.request, ' ').at(1);
    ++requestCounts[path];
    // This is a copy, so the pause and the drop cleared below stay in force for this request, and
    // a later Serve does not change an answer under way.
    connection.answer = answers.contains(path) ? answers[path] : Answer{.body = Bytes(200, '?'), .status = 404};
    connection.askedAt = now;
    connection.bodyBytesSent = &bodyBytesSent[path];
    Answer& answer = *connection.answer;
    // The pause and the drop happen once.
    if (answers.contains(path)) answers[path].pauseAt = answers[path].dropAt = std::nullopt;
    const std::optional<std::uint64_t> asked = answer.acceptsRanges ? RangeStartOf(connection.request) : std::nullopt;
    // Of 100 bytes, a request from 99 gets one byte and a request from 100 gets 416. `asked` stays
    // set, hence the checks of the status below.
    if (asked && *asked >= answer.body.size()) answer = {.body = Bytes(200, '?'), .status = 416};
    if (asked && answer.status != 416)
        connection.bodyStart = std::min<std::uint64_t>(*asked + answer.rangeSkew, answer.body.size());
    connection.response = asked && answer.status != 416 ? HeadOf(answer, connection.bodyStart) : HeadOf(answer);
    if (answer.delivery == Delivery::Endless) {
        // SendEndlessly takes an index modulo this size, which must not be 0.
        if (answer.body.empty()) answer.body = Bytes(1, '?');
    } else {
        connection.bodySize = answer.body.size() - connection.bodyStart;
        connection.response += AsText(ByteView(answer.body).subspan(connection.bodyStart));
    }
}
