// The real executable, in a real window.
#include "real_game.h"

#include <algorithm>
#include <csignal>

#include "base/files.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class RealGameTest : public RealGame {
protected:
    std::string WindowGeometry() const { return WithWindow({"getwindowgeometry"}).Wait().output; }

    // Waits for the process to end by itself. Counting the line breaks makes sure that the reason
    // is all it prints.
    void ExpectRefusal(const std::string& reason) const {
        const auto [status, output] = Start().Wait();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
};

TEST_F(RealGameTest, OpensItsWindowWithoutASoundCardRefusesASecondCopyAndQuitsOnASignal) {
    UseDisplay();
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Start();
        // Besides checking the size, this waits until the window is visible, so the second copy
        // surely meets a running game.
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
    // A copy in bin of an otherwise empty home has no assets beside it. Once share holds a link to
    // them, the same copy gets as far as the display, which is missing because UseDisplay is not
    // called.
    fs::create_directories(home.Path() / "bin");
    fs::copy_file(executable, home.Path() / "bin/velvet-kite");
    executable = home.Path() / "bin/velvet-kite";
    ExpectRefusal("assets are missing");

    fs::create_directories(home.Path() / "share/velvet-kite");
    fs::create_directory_symlink(BuildFolder() / "assets", home.Path() / "share/velvet-kite/assets");
    ExpectRefusal("no display");
}

TEST_F(RealGameTest, RefusesADataFolderThatItCannotWriteTo) {
    // The data folder is velvet-kite inside XDG_DATA_HOME, so a plain file of that name blocks it.
    ReplaceFile(home.Path() / "velvet-kite", AsBytes("a file in the folder's place"));
    ExpectRefusal("cannot be written to");
}

}  // namespace
