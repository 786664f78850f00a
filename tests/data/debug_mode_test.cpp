/*
 * Drives the in-game log through a scene without a display. Entries go into a text that keeps the
 * newest, and errors also colour an icon and raise an event. Repeated taps reveal a switch for
 * debug mode, whose state outlasts a launch. Most tests launch the scene first, because the
 * component's instance exists only from then on.
 */
#include "data/debug_mode.h"

#include <gmock/gmock.h>

#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Builds the scene that the component expects, as a callback for the host's launch. The switch
// calls ToggleDebug when its value changes, so setting it in a test acts like a press. The null in
// the group stands for an object that is gone, which must do no harm.
void BuildDiagnostics() {
    auto& debug = SceneObject::Create("Debug").Add<DebugMode>();
    debug.textLogPanel = SceneObject::Create("Panel");
    debug.textLog = debug.textLogPanel->Add<Text>();
    debug.debugIcon = SceneObject::Create("Icon").Add<Text>();
    debug.debugToggle = SceneObject::Create("Switch").Add<Toggle>();
    debug.debugToggle->onValueChanged.Subscribe(debug, [&debug](bool) { debug.ToggleDebug(); });
    debug.debugGroup = {SceneObject::Create("Tools"), nullptr};
}

class Diagnostics : public testing::Test {
protected:
    void Launch() {
        host.Launch(BuildDiagnostics);
        host.Step();
    }

    // Valid only after Launch, since it dereferences the instance.
    static DebugMode& Debug() { return *DebugMode::instance(); }
    // Counts line ends, not entries: an entry adds two, one for the rule above it and one for its
    // text.
    static auto EntryCount() { return std::ranges::count(DebugMode::LogData(), '\n'); }

    static void Tap(int times) {
        for (int i = 0; i < times; ++i) Debug().ShowDebugMode();
    }

    HeadlessHost host;
};

TEST_F(Diagnostics, BeforeTheComponentExistsAllIsOnAndGoesOnlyToTheConsole) {
    host.Launch();
    DebugMode::OnErrorLogged().Subscribe([](const std::string&) { ADD_FAILURE(); });
    DebugMode::LogError("early");
    EXPECT_TRUE(DebugMode::IsOn());
    EXPECT_THAT(host.errors, ElementsAre("early"));
    EXPECT_EQ(DebugMode::LogData(), "");
}

TEST_F(Diagnostics, KeepsTheNewestEntriesAndFramesAndReportsErrors) {
    Launch();
    std::vector<std::string> reported;
    DebugMode::OnErrorLogged().Subscribe([&](const std::string& text) { reported.push_back(text); });
    for (int i = 1; i <= 20; ++i) DebugMode::Log(std::to_string(i));
    EXPECT_EQ(EntryCount(), 11);

    DebugMode::LogError("oops");
    EXPECT_THAT(DebugMode::LogData(), StartsWith("--------------------\n10:00:00 AM - [ERROR] - oops\n"
                                                 "--------------------\n10:00:00 AM - 20\n"));
    // Twenty plain entries were trimmed to 11 line ends. The error adds its two without trimming,
    // which gives 13, and the next plain entry brings the log back to 11.
    EXPECT_EQ(EntryCount(), 13);
    EXPECT_EQ(Debug().debugIcon->color, Debug().errorColor);
    EXPECT_THAT(reported, ElementsAre("oops"));

    DebugMode::Log("next");
    EXPECT_EQ(EntryCount(), 11);
    // Debug mode is off after this launch, so the entries stay out of the console.
    EXPECT_THAT(host.console, IsEmpty());
}

TEST_F(Diagnostics, AnErrorInReportingAnErrorIsNotReportedForEver) {
    Launch();
    DebugMode::OnErrorLogged().Subscribe([](const std::string&) { DebugMode::LogError("cannot report"); });
    DebugMode::LogError("oops");
    // Six line ends are three entries, so the chain of errors that the handler starts breaks off.
    EXPECT_EQ(EntryCount(), 6);
}

TEST_F(Diagnostics, ThePanelShowsTheLiveLogAndHidingItClearsTheLog) {
    Launch();
    auto& panelToggle = SceneObject::Create("ShowLog").Add<Toggle>();
    DebugMode::LogError("before");
    panelToggle.SetOn(true);
    // This toggle is not wired to the component, so the test passes it in by hand after changing
    // it.
    Debug().ToggleShow(&panelToggle);
    EXPECT_THAT(Debug().textLog->text, testing::HasSubstr("before"));
    DebugMode::Log("after");
    EXPECT_EQ(Debug().textLog->text, DebugMode::LogData());

    panelToggle.SetOn(false);
    Debug().ToggleShow(&panelToggle);
    EXPECT_FALSE(host.Find("Panel").IsActive());
    // Joined so that one comparison requires both the log and the panel's text to be empty.
    EXPECT_EQ(DebugMode::LogData() + Debug().textLog->text, "");
    EXPECT_EQ(Debug().debugIcon->color, Debug().normalColor);
}

TEST_F(Diagnostics, TheEleventhTapRevealsASwitchThatLastsUntilItIsTurnedOff) {
    Launch();
    int toasts = 0;
    DebugMode::OnRevealed().Subscribe([&](float) { ++toasts; });
    Tap(10);
    EXPECT_FALSE(host.Find("Switch").IsActive());
    // The eleventh tap reveals the switch, and the twelfth must not undo that. Revealing it does
    // not turn debug mode on.
    Tap(2);
    EXPECT_TRUE(host.Find("Switch").IsActive());
    EXPECT_FALSE(DebugMode::IsOn());

    Debug().debugToggle->SetOn(true);
    // Eleven more taps with debug mode on bring no second toast.
    Tap(11);
    EXPECT_EQ(toasts, 1);

    // A new launch stands for starting the game again; debug mode must still be on without a tap.
    Launch();
    DebugMode::Log("heard");
    EXPECT_TRUE(host.HasLogged("heard"));
    EXPECT_TRUE(host.Find("Tools").IsActive());

    Debug().debugToggle->SetOn(false);
    EXPECT_FALSE(DebugMode::IsOn() || host.Find("Switch").IsActive() || host.Find("Tools").IsActive());
}

}  // namespace
