/*
 * Runs WebRequest against a test server, file URLs and a separate TLS process, and checks the
 * error text, the received bytes and what is left on disk. Requests advance as the headless host
 * steps its frames: Finish runs frames until a request is done and hands it back. The downloads
 * aim at a path in a temporary folder, so an empty folder proves that neither the file nor a
 * partial one stayed behind.
 */
#include "engine/io/web_request.h"

#include <cstdio>

#include <gmock/gmock.h>

#include "base/text.h"
#include "support/headless_host.h"
#include "support/http_test_server.h"

namespace {

using testing::HasSubstr;
using Delivery = HttpTestServer::Delivery;

class Web : public testing::Test {
protected:
    Web() { host.Launch(); }

    WebRequest Finish(WebRequest request, double timeout = 30) {
        host.RunUntil([&] { return request.IsDone(); }, timeout);
        return request;
    }

    HeadlessHost host;
    // Declared after host because its initializer takes it; both exist before the constructor body
    // launches the host.
    HttpTestServer server{host};
    TemporaryFolder folder;
    // Holds a space and a literal %25. The file URL below is built from it unescaped, so a reader
    // that decoded it would look for "song 100%.mp3".
    const std::filesystem::path file = folder.Path() / "song 100%25.mp3";
};

TEST_F(Web, FollowsRedirectsAndDeliversALargeBodyIntact) {
    Bytes body(3'000'000);
    // 251 shares no factor with power-of-two buffer sizes, so a lost or repeated block shifts the
    // pattern: 65,536 % 251 is 25.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = i % 251;
    server.Serve("/a%20song", {.body = body});
    const std::string url = server.Redirect("/moved", "/a%20song");

    EXPECT_EQ(Finish(WebRequest::Download(url, file)).Error(), "");
    EXPECT_TRUE(ReadFile(file) == body);
    EXPECT_TRUE(Finish(WebRequest::Get(server.Url("/a song"))).TakeBody() == body);
    EXPECT_TRUE(Finish(WebRequest::Get("file://" + file.string())).TakeBody() == body);
}

TEST_F(Web, AFastServerCannotFloodAFrameAndNoLastBiteIsLost) {
    // Around the size at which the reading of one frame stops.
    for (const std::size_t size : {262'144, 262'145, 280'000, 3'000'000}) {
        for (const bool declaresLength : {true, false}) {
            const std::string url = server.Serve("/song", {.body = Bytes(size), .declaresLength = declaresLength});
            const WebRequest request = WebRequest::Download(url, file);
            std::uint64_t before = 0;
            host.RunUntil([&] {
                // With under 500,000 bytes between two checks, the 3,000,000 byte body needs at
                // least seven. The counts are unsigned, so one that fell would wrap to a huge
                // difference and fail too.
                EXPECT_LT(request.BytesReceived() - before, 500'000u);
                before = request.BytesReceived();
                return request.IsDone();
            });
            EXPECT_EQ(request.Error(), "");
            EXPECT_EQ(std::filesystem::file_size(file), size);
        }
    }
}

TEST_F(Web, ABadAnswerIsAFailureAndLeavesNoFile) {
    const std::string secret = "file://" + (host.dataFolder.Path() / "secret").string();
    ReplaceFile(host.dataFolder.Path() / "secret", AsBytes("private"));
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "404"},
        {server.Serve("/broken", {.body = Bytes(500), .status = 500}), "500"},
        {server.Serve("/nowhere", {.body = Bytes(500), .status = 302}), "302"},
        {server.Serve("/short", {.body = Bytes(500), .delivery = Delivery::CutOff}), "partial"},
        {server.Redirect("/circle", "/circle"), "redirects"},
        {server.Redirect("/local", secret), "protocol"},
        {server.Redirect("/ftp", "ftp://127.0.0.1/song"), "protocol"},
        {secret, "Malformed"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, error] : cases) {
        // The temporary request is gone at the end of this statement, so the next check also
        // covers what its destruction cleans up.
        EXPECT_THAT(Finish(WebRequest::Download(url, file)).Error(), HasSubstr(error)) << url;
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << url;
    }
    // No frame runs here: a target in a folder that does not exist must fail as soon as the
    // request is made.
    EXPECT_EQ(WebRequest::Download(server.Url("/"), folder.Path() / "no/such").Error(), "Unable to write data");
}

TEST_F(Web, HalfADownloadNeverHasTheFinalNameAndGoesWithItsRequest) {
    const std::string url = server.Serve("/song", {.body = Bytes(1000), .delivery = Delivery::Stall});
    {
        const WebRequest request = WebRequest::Download(url, file);
        // Half of 1000 bytes gives exactly 0.5, which a float holds without rounding, so the
        // comparison can be met.
        host.RunUntil([&] { return request.Progress() == 0.5f; });
        EXPECT_FALSE(FileExists(file));
        EXPECT_FALSE(std::filesystem::is_empty(folder.Path()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Web, ADownloadEndsByItsWallClockLimitWhenTheGameClockStandsStill) {
    // A timeout counted on this stopped clock would not expire, so the loop below is bounded by
    // frames instead.
    host.frameSeconds = [] { return 0.0; };
    const std::string url = server.Serve("/song", {Bytes(1000), Delivery::Stall});
    const WebRequest request = WebRequest::Download(url, file, std::numeric_limits<std::uint64_t>::max(), 0, 0.01);
    // Each frame waits up to a millisecond for the network, so this is far beyond the limit.
    for (int frame = 0; frame < 5000 && !request.IsDone(); ++frame) host.Step();
    EXPECT_THAT(request.Error(), HasSubstr("Timeout"));
    EXPECT_FALSE(FileExists(file));
}

TEST_F(Web, RefusesACertificateThatNobodyVouchesFor) {
    const std::string command =
        "cd '" + folder.Path().string() +
        "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key -out cert"
        " 2>/dev/null && timeout 120 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www"
        " -key key -cert cert 2>/dev/null";
    // pclose waits for the process to end, which -naccept 1 and timeout 120 bring about.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> tlsServer(popen(command.c_str(), "r"), pclose);
    // Port 0 lets the system choose, so the address is read from the ACCEPT line. If openssl is
    // missing, the output ends, fgets gives null and the assertion leaves the test instead of
    // looping on.
    char line[100] = "";
    while (!Contains(line, "ACCEPT ")) ASSERT_TRUE(std::fgets(line, sizeof line, tlsServer.get()));

    // That server is another process, and knows nothing of the simulated clock.
    const WebRequest request = Finish(WebRequest::Get("https://" + Trim(Replace(line, "ACCEPT ", ""))), 3600);
    EXPECT_THAT(request.Error(), HasSubstr("certificate"));
}

}  // namespace
