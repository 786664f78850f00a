/*
 * Tests rating, feedback mail and screenshot sharing by what leaves the app: opened addresses and
 * share sheet requests. The component is launched once in the constructor, and each test then sets
 * its fields or the scripted services before calling it. Rating and sharing take some frames to
 * finish, so the host is stepped before results are read.
 */
#include "services/sharing/game_helper.h"

#include "services_fixture.h"
#include "support/failing_disk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class GameHelperTest : public ServicesFixture {
protected:
    GameHelperTest() {
        Launch([this](SceneObject& object) { helper = object.Add<GameHelper>(); });
    }

    std::vector<std::string> Rate(bool isPromptReady, bool doesPromptSucceed) {
        services.review.isReady = isPromptReady;
        services.review.succeeds = doesPromptSucceed;
        helper->Rate();
        host.Step(5);
        // Hands the opened addresses over and empties the list, so the next call sees just its
        // own.
        return std::exchange(host.openedUrls, {});
    }

    Ref<GameHelper> helper;
    std::vector<ShareSheet::Request>& shared = services.shareSheet.shared;
};

TEST_F(GameHelperTest, OpensTheStorePageOnlyWhenThePromptFailsAndThereIsAStore) {
    // No store host is set yet, so there is no page to fall back on.
    EXPECT_THAT(Rate(false, false), IsEmpty());

    helper->storeHost = "store.example";
    const auto isThePage = ElementsAre("https://store.example/store/apps/details?id=com.pindrel.velvetkite");
    // A prompt that is not ready counts as failed, even if it would have succeeded.
    EXPECT_THAT(Rate(false, true), isThePage);
    EXPECT_THAT(Rate(true, false), isThePage);
    EXPECT_THAT(Rate(true, true), IsEmpty());
}

TEST_F(GameHelperTest, TheFeedbackMailCarriesTheLogWithoutLettingItAddFields) {
    helper->email = "help@example.org";
    helper->Feedback("");
    helper->emailCC = "copy@example.org";
    helper->Feedback("a&bcc=b?\n1+1");

    ASSERT_EQ(host.openedUrls.size(), 2);
    EXPECT_THAT(host.openedUrls[0],
                StartsWith("mailto:help@example.org?subject=Feedback%20from%20Velvet%20Kite&body="));
    EXPECT_THAT(host.openedUrls[0], Not(HasSubstr("LOG")));
    EXPECT_THAT(host.openedUrls[1], StartsWith("mailto:help@example.org?cc=copy@example.org&subject="));
    // Left unencoded, the "&" in the log would end the body and begin a bcc field.
    EXPECT_THAT(host.openedUrls[1], HasSubstr("&body=LOG%20GAME%3A%0Aa%26bcc%3Db%3F%0A1%2B1%0A"));
}

TEST_F(GameHelperTest, CapturesAScreenshotToShareOnlyWhenNoneIsSaved) {
    // The first round finds no picture and captures one. The second finds that file, which is why
    // the titles differ.
    for (int i = 0; i < 2; ++i) {
        GameHelper::ShareScreenshotInGame("", "Look");
        host.Step(10);
    }
    ASSERT_EQ(shared.size(), 2);
    EXPECT_EQ(shared[0].title, "Screenshot");
    EXPECT_EQ(shared[1].title, "Share your high score");
    EXPECT_EQ(shared[1].subject, "Share");
    EXPECT_EQ(shared[1].filePath, host.dataFolder.Path() / "velvet_kite.png");
    EXPECT_THAT(AsText(ReadFile(shared[1].filePath)), StartsWith("\x89PNG"));
}

TEST_F(GameHelperTest, NeverSharesAnEarlierPictureInPlaceOfOneThatCouldNotBeSaved) {
    // Written before the disk starts failing, so an older picture is there to be shared by
    // mistake.
    ReplaceFile(GameHelper::ScreenshotPath(), AsBytes("an earlier result"));
    // The disk is full.
    const FailingDisk disk({{"open", ENOSPC, GameHelper::ScreenshotPath().filename().string() + ".new"}});
    helper->TakeScreenshotAndShare();
    host.Run(1);
    EXPECT_THAT(shared, IsEmpty());
}

}  // namespace
