/*
 * Drives one toast through the static functions of `UIToast` and reads its panel state, text,
 * icon, overlay and sounds after measured stretches of game time. The fixture launches a game for
 * each test with the widgets wired before the first frame. The checks allow for the 0.3 s that the
 * panel needs to slide in or out, on top of the duration of a message. Cutting a long message is
 * tested apart, without a scene.
 */
#include "ui/messages/ui_toast.h"

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "support/text_faults.h"
#include "ui/messages/message_cut.h"
#include "ui/ui_fixture.h"

namespace {

using Type = UIToast::ToastType;

class Toast : public UiFixture {
protected:
    // The overlay hangs on the canvas and not on the toast, so it can stay active while the toast
    // is hidden.
    void SetUp() override {
        Launch([this] {
            SceneObject& object = Box("Toast", {500, 64});
            object.Add<Image>().color = Color::Rgb(0x202040);
            MakeSliding(object, UIAnimation::NavigationType::Toast);
            toast = object.Add<UIToast>();
            toast->icon = Box("Icon", {40, 40}, &object).Add<Text>();
            toast->icon->Object().SetLocalPosition(-220, 0);
            toast->message = Box("Message", {400, 40}, &object).Add<Text>();
            toast->deActiveObject = Box("Overlay");
            toast->deActiveObject->SetActive(false);
        });
    }

    bool IsBlocking() const { return toast->deActiveObject->IsActive(); }
    static State PanelState() { return UIToast::anim()->state; }

    Ref<UIToast> toast;
};

TEST(MessageCut, NeverSplitsACharacterOrLeavesATagInSight) {
    // The limit of 12 counts the characters of tags too: `<size=20>` takes 9 and leaves room for
    // "lar". A tag that the cut would split is dropped whole, and tags still open are closed
    // beyond the limit. The musical note counts for more than one, so eleven digits and a note are
    // already too long, while a Cyrillic letter counts as one.
    const std::pair<const char*, const char*> cases[] = {
        {"123456789012", "123456789012"},
        {"1234567890123", "123456789012..."},
        {"абвгдежзиклмн", "абвгдежзиклм..."},
        {"12345678901🎵", "12345678901..."},
        {"1234567<size=20>big</size>", "1234567..."},
        {"<size=20>large</size> <b>bold</b>", "<size=20>lar</size>..."},
        {"<b>1234567</b>8", "<b>1234567</b>..."},
        {"<b><size=9>abc</size></b>", "<b><size=9>a</size></b>..."},
        {"for 1 < 2 and 3 > 2", "for 1 < 2 an..."},
    };
    for (const auto& [message, cut] : cases) EXPECT_EQ(CutMessage(message, 12), cut);
}

TEST_F(Toast, ARepeatOnlyRestartsTheCountdown) {
    const std::string message(200, 'x');
    UIToast::ShowError(message);
    UIToast::ShowError(message);
    EXPECT_EQ(Playing("sfx_error"), 1);
    EXPECT_EQ(toast->message->text, std::string(128, 'x') + "...");

    // The repeat comes at 4 s and the check at 8.9 s, long after the first countdown would have
    // ended. The last 0.5 s covers the rest of the five seconds and the slide out.
    host.Run(4);
    UIToast::ShowError(message);
    host.Run(4.9);
    EXPECT_EQ(PanelState(), State::IsShow);
    host.Run(0.5);
    EXPECT_EQ(PanelState(), State::IsHide);
}

TEST_F(Toast, ANewMessageTakesOverTheTextAndTheTimeButNotTheGlyph) {
    UIToast::ShowNotice("A", 3);
    host.Run(1);
    UIToast::ShowUnlock("B");
    EXPECT_EQ(Playing("sfx_unlock"), 1);
    EXPECT_EQ(UIToast::toastType(), Type::Unlock);
    // The type has changed to Unlock, but the icon drawn is still that of the notice.
    EXPECT_EQ(toast->icon->text, UIToast::ToastIcon(Type::Notification));

    // Ten seconds at time scale 0 must not use up the countdown, or "B" would be gone before the
    // check.
    Time::SetScale(0);
    host.Run(10);
    Time::SetScale(1);
    host.Run(4.9);
    EXPECT_EQ(host.WaitFor("Message", 0).Text(), "B");
}

TEST_F(Toast, AMessageShowsAndHidesWhereverTheLastOneHadGotTo) {
    // The same text takes the path of a repeat and the other text that of a new message. Both must
    // work however far the hiding has got.
    for (const char* message : {"first", "second"}) {
        for (int frames = 0; frames < 45; ++frames) {
            SCOPED_TRACE(std::string(message) + " after frame " + std::to_string(frames));
            UIToast::ShowNotice("first", 5);
            UIToast::Hide(false);
            host.Step(frames);
            UIToast::ShowNotice(message, 1);
            // The message lasts 1 s: at 0.8 s it must be fully in, and at 1.5 s its slide out,
            // begun at 1 s, must be over. Each round so leaves a hidden panel for the next.
            host.Run(0.8);
            ASSERT_EQ(PanelState(), State::IsShow);
            host.Run(0.7);
            ASSERT_EQ(PanelState(), State::IsHide);
        }
    }
}

TEST_F(Toast, TheOverlayOutlastsTheToastAndIgnoresTheBackButton) {
    UIToast::ShowLoading("", 1);
    EXPECT_EQ(PanelState(), State::IsHide);
    // Twice the duration given, yet the overlay stays, and the back button does not remove it
    // either.
    host.Run(2);
    toast->BackButtonEvent();
    EXPECT_TRUE(IsBlocking());

    UIToast::ShowLoading("Wait", 5);
    // Takes the overlay down at once, without a frame in between.
    UIToast::Hide(true);
    EXPECT_FALSE(IsBlocking());
    UIToast::ShowLoading("Wait", 5);
    EXPECT_TRUE(IsBlocking());

    UIToast::ShowError("Failed");
    // An error would stay for five seconds, so being hidden after one is the work of the back
    // button.
    toast->BackButtonEvent();
    host.Run(1);
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(PanelState(), State::IsHide);
}

TEST_F(Toast, ReleasingTheOverlayEndsALoadingMessageButNotTheNoticeAfterIt) {
    UIToast::ShowLoading("Wait", 5);
    UIToast::ReleaseOverlay();
    host.Run(1);
    EXPECT_EQ(PanelState(), State::IsHide);

    UIToast::ShowLoading("Wait", 5);
    // The notice has replaced the loading message, so releasing the overlay must not cut its three
    // seconds short.
    UIToast::ShowNotice("Done", 3);
    UIToast::ReleaseOverlay();
    host.Run(2.9);
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(PanelState(), State::IsShow);
}

TEST_F(Toast, ABlockOfInputWithNothingToSayLeavesAMessageToBeRead) {
    UIToast::ShowError("Not saved");
    host.Run(1);
    UIToast::ShowLoading("", 1);
    EXPECT_TRUE(IsBlocking());
    // Longer than the block's one second and a slide out together, so an error that had taken over
    // the block's countdown would be hidden by now.
    host.Run(1.5);
    UIToast::ReleaseOverlay();
    EXPECT_FALSE(IsBlocking());
    EXPECT_EQ(PanelState(), State::IsShow);
    EXPECT_EQ(toast->message->text, "Not saved");
    EXPECT_EQ(UIToast::toastType(), Type::Error);
    // Its own five seconds, not the block's one.
    host.Run(1.5);
    EXPECT_EQ(PanelState(), State::IsShow);
    // Six seconds after the error, past its five and the slide out.
    host.Run(2);
    EXPECT_EQ(PanelState(), State::IsHide);
}

TEST_F(Toast, EveryLanguageIsDrawnWithoutAMissingGlyph) {
    std::vector<Picture> pictures;
    for (const LocalizationCode& language : LocalizationHelper::languages()) {
        SCOPED_TRACE(language.code);
        LocalizationHelper::SetLocalized(std::string(language.code));
        UIToast::ShowLoading(LocalizationHelper::Key("LoadingPleaseWait"), 5);
        host.Run(0.5);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());

        Picture picture = host.CaptureScreen();
        // Compared before it is added, or it would match itself. An equal picture would mean that
        // a language did not change what is drawn.
        EXPECT_EQ(std::ranges::count(pictures, picture), 0);
        pictures.push_back(std::move(picture));
    }
    // Keeps the loop from passing with languages left out, or with none.
    EXPECT_EQ(pictures.size(), 12u);
    // Stricter than the fixture's `TearDown`, which looks only for unhandled failures.
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

}  // namespace
