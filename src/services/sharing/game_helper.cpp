/*
 * Offers the player the store review, a feedback mail and the share sheet. OnCreate ties the debug
 * log's send event to Feedback, and OnStart fills in names left empty, so both must have run
 * before the mail and the sharing rely on them. Rate passes one answer through DoRate and
 * LaunchReview, and opens the store page when that answer is false.
 */
#include "services/sharing/game_helper.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "data/game_state.h"
#include "engine/app.h"
#include "engine/controls/text.h"
#include "engine/scene/scene_object.h"
#include "services/platform/platform_services.h"
#include "services/sharing/utils_helper.h"

namespace {

std::string DeviceReport(int buildVersion) {
    const DeviceInfo& device = App::Device();
    return "Application version: " + App::Version() + "\nBuild version: " + ToText(buildVersion) +
           "\nDevice Model: " + device.model + "\nSystem Memory: " + ToText(device.systemMemoryMegabytes) +
           "\nGraphics Memory: " + ToText(device.graphicsMemoryMegabytes) + "\nGraphics Name: " + device.graphicsName +
           "\nGraphics Vendor: " + device.graphicsVendor + "\nGraphics Version: " + device.graphicsVersion +
           "\nUser type: " + GameState::Player().ABtesting + "\n\n";
}

// Both paths end in `onDone`: a prompt that is not ready answers false at once, which lets Rate
// fall back to the store page.
void LaunchReview(bool isReady, const GameHelper::Answer& onDone) {
    if (!isReady) {
        Console::Error("Handle error when loading review prompt");
        return onDone(false);
    }
    PlatformServices::Get().review->LaunchFlow([onDone](bool hasSucceeded) {
        onDone(hasSucceeded);
        Console::Log("LaunchReviewFlow: " + ToText(hasSucceeded) + " True NoError");
    });
}

}  // namespace

void GameHelper::OnCreate() {
    BecomeInstance();
    DebugMode::OnSendLog().Subscribe(*this, [this](const std::string& log) { Feedback(log); });
}

void GameHelper::OnStart() {
    if (gameName.empty()) gameName = App::ProductName();
    if (shareScreenshot.empty()) shareScreenshot = App::ProductName() + ".png";
    urlRate = Replace(androidRatingURI, "{0}", androidAppId);
    for (const auto& object : androidHideList) {
        // Entries of the list may be empty and are skipped.
        if (object) object->SetActive(false);
    }
    if (version) version->text = App::Version() + " (" + ToText(buildVersion) + ")";
}

void GameHelper::Rate() {
    // The host is copied into the callback, so the answer can come later without reading this
    // component. An empty host means there is no page to fall back to.
    StartTask(DoRate([host = storeHost](bool hasSucceeded) {
        if (hasSucceeded || host.empty()) return;
        // A host that already names a scheme is kept as it is; otherwise https is put in front.
        const std::string origin = Contains(host, "://") ? host : "https://" + host;
        App::CurrentHost().OpenUrl(origin + "/store/apps/details?id=" + App::Identifier());
    }));
}

// `onDone` is taken by value because the coroutine waits a frame before using it, and the callback
// keeps its own copy for an answer that comes after the coroutine has ended.
Task GameHelper::DoRate(Answer onDone) {
    co_await NextFrame;
    PlatformServices::Get().review->RequestFlow([onDone](bool isReady) { LaunchReview(isReady, onDone); });
}

void GameHelper::Feedback(const std::string& data) {
    const std::string log = data.empty() ? "" : "LOG GAME:\n" + data + "\n\n\n";
    // The log and the device report are escaped together, as an "&" in either would otherwise
    // start a new field of the mail link.
    const std::string body = EscapeUrl(
        log + "Please enter your message here\n\n\n\n\n!!! Please DO NOT modify this: \n" + DeviceReport(buildVersion));
    DebugMode::Log(body);
    // Brings its own "&", so the link is well formed both with a copy address and without one.
    const std::string copy = emailCC.empty() ? "" : "cc=" + emailCC + "&";
    App::CurrentHost().OpenUrl("mailto:" + email + "?" + copy + "subject=" + EscapeUrl("Feedback from " + gameName) +
                               "&body=" + body);
}

void GameHelper::Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                       const std::string& filePath, const std::string& fileType, const std::string& /*shareUrl*/) {
    const std::string subject = shareSubject.empty() ? "Share" : shareSubject;
    // A failure to share ends here in the log; the caller is not told of it.
    try {
        UtilsHelper::Share(title, subject, shareMessage, filePath, fileType);
        DebugMode::Log("Share");
    } catch (const std::exception& failure) {
        Console::Error("[Share] Exception: " + subject + "\n" + shareMessage + "\n" + failure.what());
    }
}
