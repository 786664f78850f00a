/*
 * Runs every GET as a libcurl easy handle on one shared multi handle, and the transfers move on
 * when some transfer's Advance performs the session. That moves all of them, so the callbacks may
 * put bytes in one transfer's `arrived` during another's Advance, where they wait for their own.
 * The code of an ended transfer reaches its `outcome` in the same way. Advance then hands
 * `arrived` to the caller, and throws if the transfer ended badly.
 */
#include "engine/io/http_transfer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "base/shared_state.h"
#include "base/text.h"

namespace {

constexpr const char* allowedSchemes = "http,https";
constexpr long mostRedirects = 16;

// libcurl's own measure of a slow answer, on the wall clock, for when the game's clock stands still.
constexpr long slowAnswerSeconds = 60;

// Left alone, libcurl reads for as long as a fast link delivers. This still allows 15 MB a second.
constexpr std::size_t mostBytesPerFrame = 256 << 10;

// Parsing the whole bundle of trusted certificates costs several frames; in their folder each is looked up by itself.
void PreferCertificateFolder(CURL* handle) {
    // Where libcurl knows of no such folder, the bundle stays in use.
    const char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    if (folder) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

// "bytes first-last/total"; a range of a body whose total is unknown, or one of several ranges, is none.
std::optional<HttpHead::ContentRange> ParseContentRange(std::string_view value) {
    constexpr std::string_view unit = "bytes ";
    if (!value.starts_with(unit)) return std::nullopt;
    value.remove_prefix(unit.size());
    HttpHead::ContentRange range;
    const std::pair<std::uint64_t*, std::string_view> fields[] = {
        {&range.first, "-"}, {&range.last, "/"}, {&range.total, ""}};
    for (const auto& [field, separator] : fields) {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *field);
        if (error != std::errc()) return std::nullopt;
        value.remove_prefix(end - value.data());
        if (!value.starts_with(separator)) return std::nullopt;
        value.remove_prefix(separator.size());
    }
    if (!value.empty()) return std::nullopt;
    return range;
}

}  // namespace

// The multi handle that all transfers share, and with it their connections.
class HttpTransfer::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Each transfer shares ownership of the session, so this runs only after the last of them has
    // removed its handle.
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Perform() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        // Messages come for every transfer that has ended, whichever one called Perform.
        // CURLINFO_PRIVATE gives back the `this` that Configure stored, so each code reaches its
        // own transfer.
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            HttpTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->outcome = message->data.result;
        }
    }

    CURLM* multi = nullptr;
};

struct HttpTransfer::SharedSession {
    // Made on first use, then held by the shared state as well as by the transfers, so that open
    // connections outlive a transfer and a later one can use them again.
    static const std::shared_ptr<Session>& Open() {
        std::shared_ptr<Session>& session = Shared<SharedSession>().session;
        if (!session) session = std::make_shared<Session>();
        return session;
    }

    std::shared_ptr<Session> session;
};

// Members are made in the order of their declaration: the session comes first, because its
// constructor must set up libcurl before curl_easy_init is called.
HttpTransfer::HttpTransfer(const std::string& url, HttpLimits limits, HttpRange range)
    : session(SharedSession::Open()),
      handle(curl_easy_init(), curl_easy_cleanup),
      fields(nullptr, [](void* list) { curl_slist_free_all(static_cast<curl_slist*>(list)); }),
      largestBody(limits.largestBytes) {
    Configure(url, limits);
    if (range.from > 0) AskForRange(range);
    // Adding comes last. A throw skips the destructor, and since the handle is then not in the
    // multi handle, freeing the members is enough.
    if (curl_multi_add_handle(session->multi, handle.get()) != CURLM_OK) {
        throw std::runtime_error("Cannot start the request");
    }
}

HttpTransfer::~HttpTransfer() {
    // Must come before the members are destroyed, which goes backwards: `fields`, `handle`,
    // `session`. Until it is removed, the handle may still use the header lines.
    curl_multi_remove_handle(session->multi, handle.get());
}

void HttpTransfer::Configure(const std::string& url, const HttpLimits& limits) {
    CURL* easy = handle.get();
    // libcurl copies the string, so the temporary may go at once. Only spaces are escaped here;
    // anything else must arrive encoded.
    curl_easy_setopt(easy, CURLOPT_URL, Replace(url, " ", "%20").c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "VelvetKite");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    // A status of 400 or more ends the transfer with CURLE_HTTP_RETURNED_ERROR, so an error page
    // is not taken for the file's content.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // A paused HTTP/2 stream would go on filling a buffer.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // libcurl keeps this address for the callbacks and for Perform, so the object must stay where
    // it is until its destructor has run.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReceiveHead);
    // Otherwise aborting a request would wait for its name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The default, the largest 64-bit unsigned number, does not fit the signed curl_off_t, and so
    // sets no limit.
    if (std::in_range<curl_off_t>(limits.largestBytes)) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.largestBytes));
    }
    if (std::isfinite(limits.longestSeconds)) {
        // To libcurl a timeout of 0 means none, so the least is 1 ms: 1.5 s gives 1500, while 0 or
        // a negative time gives 1.
        const double milliseconds = std::ceil(std::max(limits.longestSeconds, 0.0) * 1000);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(milliseconds)));
    }
    if (limits.slowestBytesPerSecond > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.slowestBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, slowAnswerSeconds);
    }
    PreferCertificateFolder(easy);
}

void HttpTransfer::AskForRange(const HttpRange& range) {
    // From 500 on, this asks for "500-": byte 500, counted from 0, up to the end.
    curl_easy_setopt(handle.get(), CURLOPT_RANGE, (std::to_string(range.from) + "-").c_str());
    if (range.ifRange.empty()) return;
    fields.reset(curl_slist_append(nullptr, ("If-Range: " + range.ifRange).c_str()));
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, fields.get());
}

// libcurl calls this once for each header line, and takes any result but the full size for an
// error that ends the transfer.
std::size_t HttpTransfer::ReceiveHead(const char* data, std::size_t size, std::size_t count, HttpTransfer* transfer) {
    const std::string line = Trim(std::string_view(data, size * count));
    HttpHead& head = transfer->head;
    // Each answer of a redirect has its own head, and only the last one's counts.
    if (line.starts_with("HTTP/")) head = {};
    // A status line such as "HTTP/1.1 200 OK" and the blank line that ends a head have no colon,
    // and hold no field.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    const std::string name = ToLower(std::string_view(line).substr(0, colon));
    // Cut at the first colon only, so a time such as 10:20:30 in the value stays whole.
    const std::string value = Trim(std::string_view(line).substr(colon + 1));
    if (name == "etag") head.entityTag = value;
    if (name == "last-modified") head.lastModified = value;
    if (name == "content-range") head.range = ParseContentRange(value);
    return size * count;
}

std::size_t HttpTransfer::Receive(const char* data, std::size_t size, std::size_t count, HttpTransfer* transfer) {
    // On a pause libcurl keeps this piece and delivers it again later, so nothing is lost. The
    // test comes before the append, so `arrived` may pass the limit by one piece.
    if (transfer->arrived.size() >= mostBytesPerFrame) {
        transfer->isPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    transfer->arrived.insert(transfer->arrived.end(), data, data + size * count);
    return size * count;
}

void HttpTransfer::ReadOneFrame() {
    // The flag is cleared before the call, since libcurl may deliver the held piece within it, and
    // Receive may then pause again. That happens when `arrived` was filled during another
    // transfer's Advance: the loop is skipped, and those bytes are handed over first.
    if (std::exchange(isPaused, false)) curl_easy_pause(handle.get(), CURLPAUSE_CONT);
    // One call may also take a single small bite, which would throttle the download to the frame rate.
    while (!outcome && !isPaused) {
        // A pass that brings this transfer nothing ends the loop, even if it moved others.
        const std::size_t before = arrived.size();
        session->Perform();
        if (arrived.size() == before) break;
    }
}

bool HttpTransfer::Advance(TransferProgress& progress) {
    ReadOneFrame();
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &head.status);

    curl_off_t length = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which becomes 0 here. For a 206 it is the length of
    // the part, not of the whole file.
    progress.expected = std::max<curl_off_t>(length, 0);
    progress.received += arrived.size();
    progress.body.insert(progress.body.end(), arrived.begin(), arrived.end());
    arrived.clear();
    if (progress.body.size() > std::min(largestBody, largestBodyInMemory))
        throw std::runtime_error("The answer is too large");

    // Judged only after the bytes are handed over, so on a failure `progress` already holds all
    // that came.
    if (outcome) RequireSuccess();
    return outcome.has_value();
}

void HttpTransfer::RequireSuccess() const {
    const auto code = static_cast<CURLcode>(*outcome);
    // A returned HTTP error passes this test, so that the message below can name the status.
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) throw std::runtime_error(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // 206 / 100 is 2 and passes. A 304 is below what libcurl itself refuses, and is caught here.
    if (status / 100 != 2) throw std::runtime_error("HTTP error " + std::to_string(status));
}

// Reads the shared session without opening one, so waiting with no transfer ever made does
// nothing. It only waits; the bytes are read by the next Advance.
void HttpTransfer::AwaitActivity(std::chrono::milliseconds longest) {
    // With no socket in use, this returns at once.
    if (const std::shared_ptr<Session>& session = Shared<SharedSession>().session) {
        curl_multi_wait(session->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
    }
}
