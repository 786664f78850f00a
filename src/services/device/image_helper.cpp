/*
 * Both functions end in GetFromUrl, which runs the download as a task of the UI manager and does
 * nothing while there is none.
 */
#include "services/device/image_helper.h"

#include "base/text.h"
#include "data/www_helper.h"
#include "engine/io/settings.h"
#include "ui/root/ui_manager.h"

namespace ImageHelper {

void GetFromUrl(const std::string& url, Image& image, const Sprite& fallback) {
    if (!UIManager::instance()) return;
    // The picture arrives later, so the image is held by a Ref and tested first. Without a
    // fallback, the sprite shown at the time of the call is put back.
    const auto show = [target = Ref(image), standIn = fallback ? fallback : image.sprite](const Sprite& loaded) {
        if (target) target->sprite = loaded ? loaded.WithPivot({0.5f, 0.5f}) : standIn;
    };
    UIManager::instance()->StartTask(WWWHelper::DoLoadSprite(url, show));
}

void GetFBProfilePicture(const std::string& facebookId, Image& image, const Sprite& fallback) {
    const std::string host = Settings::Text("profilePictures.host");
    GetFromUrl(host + "/" + EscapeUrl(facebookId) + "/picture?width=150&height=150", image, fallback);
}

}  // namespace ImageHelper
