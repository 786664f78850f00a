// The real executable, in a real window.
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/child_process.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class RealGameTest : public testing::Test {
protected:
    ChildProcess Start() const { return ChildProcess({executable}, environment); }

    void UseDisplay() { environment["DISPLAY"] = display.emplace().Name(); }

    std::string WindowGeometry() const {
        return ChildProcess({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Velvet Kite$", "getwindowgeometry"},
                            environment)
            .Wait()
            .output;
    }

    void ExpectRefusal(const std::string& reason) const {
        const auto [status, output] = Start().Wait();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TemporaryFolder home;
    std::optional<VirtualDisplay> display;
    fs::path executable = BuildFolder() / "velvet-kite";
    // The graphics driver and the font library keep memory to the end; the headless tests look for the game's leaks.
    ChildProcess::Environment environment{{"XDG_DATA_HOME", home.Path()},   {"DISPLAY", ""},
                                          {"WAYLAND_DISPLAY", ""},          {"XDG_RUNTIME_DIR", ""},
                                          {"SDL_VIDEODRIVER", ""},          {"SDL_AUDIODRIVER", "none"},
                                          {"DBUS_SESSION_BUS_ADDRESS", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}};
};

TEST_F(RealGameTest, OpensItsWindowWithoutASoundCardRefusesASecondCopyAndQuitsOnASignal) {
    UseDisplay();
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Start();
        ASSERT_THAT(WindowGeometry(), HasSubstr("540x960"));
        ExpectRefusal("already running");

        game.Signal(signal);
        const auto [status, output] = game.Wait();
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, HasSubstr("runs silently"));
        EXPECT_THAT(output, testing::Not(HasSubstr("Unhandled failure")));
    }
}

TEST_F(RealGameTest, SaysWhatIsMissingUntilItIsInstalledAndHasADisplay) {
    fs::create_directories(home.Path() / "bin");
    fs::copy_file(executable, home.Path() / "bin/velvet-kite");
    executable = home.Path() / "bin/velvet-kite";
    ExpectRefusal("assets are missing");

    fs::create_directories(home.Path() / "share/velvet-kite");
    fs::create_directory_symlink(BuildFolder() / "assets", home.Path() / "share/velvet-kite/assets");
    ExpectRefusal("no display");
}

TEST_F(RealGameTest, RefusesADataFolderThatItCannotWriteTo) {
    ReplaceFile(home.Path() / "velvet-kite", AsBytes("a file in the folder's place"));
    ExpectRefusal("cannot be written to");
}

}  // namespace
