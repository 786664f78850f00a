// Capturing, saving and sharing pictures of the screen.
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/www_helper.h"
#include "engine/app.h"
#include "engine/tasks/background_job.h"
#include "engine/tasks/main_thread.h"
#include "services/sharing/game_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/ui_toast.h"

std::string GameHelper::ScreenshotFileName() {
    // A product name of "Sky Run" becomes "sky_run.png".
    return ToLower(Replace(App::ProductName(), " ", "_")) + ".png";
}

std::filesystem::path GameHelper::ScreenshotPath() {
    return App::DataFolder() / ScreenshotFileName();
}

Sprite GameHelper::SpriteScreenshotInGame() {
    // The sprite is empty until a capture has been made, and again once the picture has been
    // released.
    if (!instance() || !instance()->screenshotTexture) return {};
    return Sprite::FromPicture(*instance()->screenshotTexture);
}

void GameHelper::TakeScreenShot(float delayTime, bool save, Answer onDone, bool destroyOnDone) {
    if (GameHelper* helper = instance()) {
        // Without an instance nothing is started, so onDone does not run either.
        helper->StartTask(helper->DoTakeScreenShot(delayTime, save, std::move(onDone), destroyOnDone));
    }
}

Task GameHelper::DoTakeScreenShot(float delayTime, bool save, Answer onDone, bool destroyOnDone) {
    DebugMode::Log("DOTakeScreenShot");
    co_await Seconds(delayTime);
    // The capture waits for the end of a frame, even with a delay of 0, so that it does not catch
    // one half drawn.
    co_await EndOfFrame;
    screenshotTexture = std::make_shared<Picture>(App::CurrentHost().CaptureScreen());
    co_await EndOfFrame;
    // The save is a task of its own, and this one ends without waiting for it.
    if (save) SaveScreenShot(onDone, destroyOnDone);
}

void GameHelper::SaveScreenShot(Answer onDone, bool destroyOnDone) {
    if (GameHelper* helper = instance()) helper->StartTask(helper->DoSaveScreenShot(std::move(onDone), destroyOnDone));
}

Task GameHelper::DoSaveScreenShot(Answer onDone, bool destroyOnDone) {
    if (!screenshotTexture) co_return;
    // The job holds its own reference to the picture and its own copy of the path. Releasing or
    // replacing screenshotTexture meanwhile therefore does not take the picture away from the
    // encoder.
    BackgroundJob<bool> saving([picture = screenshotTexture, path = ScreenshotPath()](const std::stop_token&) {
        ReplaceFile(path, picture->EncodePng());
        return true;
    });
    while (!saving.IsDone()) co_await EndOfFrame;

    bool isSaved = false;
    try {
        // Take stands inside the try so that a failure it throws is logged and reported as false.
        // The release below is then skipped, and the picture stays in memory.
        isSaved = saving.Take();
        DebugMode::Log("DOSaveScreenShot: " + ScreenshotPath().string());
        if (destroyOnDone) screenshotTexture.reset();
    } catch (const std::exception& failure) {
        Console::Error(failure.what());
    }
    // Reached after success and failure alike, so a caller waiting on a started save gets its
    // answer.
    Call(onDone, isSaved);
}

void GameHelper::GetScreenShot(std::function<void(Sprite)> sprite) {
    DebugMode::Log(" GetScreenShot");
    if (!instance()) return Call(sprite, Sprite());
    // Loads from the saved file, not from screenshotTexture, so a capture that was not saved is
    // not what comes back.
    instance()->StartTask(WWWHelper::DoLoadSprite("file://" + ScreenshotPath().string(), std::move(sprite)));
}

void GameHelper::DelScreenShot() {
    // The work is queued, so the file may still be there when this returns. The instance is looked
    // up when the work runs, as it may be gone by then.
    MainThread::Post([] {
        WWWHelper::Delete(ScreenshotFileName());
        if (instance()) instance()->screenshotTexture.reset();
    });
}

void GameHelper::TakeScreenshotAndShare() {
    constexpr float settleSeconds = 0.125f;
    UIToast::ShowLoading(LocalizationHelper::Key("LoadingPleaseWait"), 5);
    const auto share = [this](bool isSaved) {
        UIToast::Hide(true);
        // The picture of an earlier result must not go out in place of this one.
        if (!isSaved) WWWHelper::Delete(ScreenshotFileName());
        // When no file is left after a failed save, this call falls through to
        // TakeAndShareScreenshot, which captures once more.
        ShareScreenshotInGame("Screenshot", shareDescription);
    };
    // Passing false for destroyOnDone keeps the picture for SpriteScreenshotInGame.
    TakeScreenShot(settleSeconds, true, share, false);
}

void GameHelper::ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription) {
    // The file on disk decides, whatever picture is in memory.
    if (!FileExists(ScreenshotPath())) return TakeAndShareScreenshot(subject, shareDescription);
    Share("Share your high score", subject, shareDescription, ScreenshotPath(), "image/png");
}

void GameHelper::TakeAndShareScreenshot(const std::string& subject, const std::string& description) {
    // Both texts are copied because the callback runs frames later, when the caller's strings may
    // be gone.
    const auto share = [subject, description](bool isSaved) {
        // A second failure ends here without sharing, so the fallback cannot loop.
        if (isSaved) Share("Screenshot", subject, description, ScreenshotPath(), "image/png");
    };
    TakeScreenShot(0, true, share, true);
}
