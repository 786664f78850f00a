// The game's ties to the store and the device: review, feedback mail, screenshots, sharing and the build number.
#pragma once

#include <filesystem>
#include <string>

#include "base/event.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Text;

class GameHelper : public Component, public SingleInstance<GameHelper> {
public:
    struct ConfigStruct {
        std::string title;
        std::string message;
    };

    struct SocialSharingStruct {
        std::string text;
        std::string url;
        std::string image;
        std::string subject;
    };

    using Answer = std::function<void(bool)>;

    // The store's review prompt, or when that fails the store's page, if one is set.
    void Rate();
    // Opens a mail to support, with the log in `data` and the device's details.
    void Feedback(const std::string& data);

    static std::string ScreenshotFileName();
    static std::filesystem::path ScreenshotPath();
    static Sprite SpriteScreenshotInGame();

    // `onDone` is the save's, and so runs only with `save`.
    static void TakeScreenShot(float delayTime, bool save, Answer onDone, bool destroyOnDone);
    static void SaveScreenShot(Answer onDone, bool destroyOnDone);
    static void GetScreenShot(std::function<void(Sprite)> sprite);
    static void DelScreenShot();

    // The share button's action.
    void TakeScreenshotAndShare();
    static void ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription);
    static void TakeAndShareScreenshot(const std::string& subject, const std::string& description);
    static void Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                      const std::string& filePath, const std::string& fileType, const std::string& shareUrl = "");
    static void CallSocialShareAdvanced(const SocialSharingStruct& /*content*/) {}

    int buildVersion = 1701010000;
    std::string gameName;
    Ref<Text> version;

    // The store's web host, and its page address with "{0}" for the app's id.
    std::string storeHost;
    std::string androidRatingURI;
    std::string androidAppId;
    std::string androidAppUrl;
    std::string iOSRatingURI;
    std::string iOSAppId;
    std::string iOSAppUrl;
    std::string urlRate;
    std::vector<Ref<SceneObject>> androidHideList;
    std::vector<Ref<SceneObject>> iOSHideList;

    std::string email;
    std::string emailCC;

    std::string shareScreenshot = "screenshot.png";
    std::string shareDescription = "Are you better than me? DOWNLOAD NOW:\n";
    std::string subjectDefault;

private:
    void OnCreate() override;
    void OnStart() override;

    static Task DoRate(Answer onDone);
    Task DoTakeScreenShot(float delayTime, bool save, Answer onDone, bool destroyOnDone);
    Task DoSaveScreenShot(Answer onDone, bool destroyOnDone);

    Texture screenshotTexture;
};
