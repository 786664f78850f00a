/*
 * Fetches a PNG without blocking the frame and shows it as a sprite. A failed request or an
 * undecodable body ends the task early.
 */
#include "ui/widgets/ui_image_from_web.h"

#include <utility>

#include "engine/controls/image.h"
#include "engine/io/web_request.h"

void UIImageFromWeb::OnStart() {
    if (loadAtStart) Download(url);
}

void UIImageFromWeb::Download(const std::string& address) {
    if (!address.empty()) StartTask(DoDownload(address));
}

// The address is taken by value because the task can outlive the caller's string.
Task UIImageFromWeb::DoDownload(std::string address) {
    WebRequest request = WebRequest::Get(address);
    while (!request.IsDone()) co_await NextFrame;
    if (!request.Error().empty()) co_return;

    std::optional<Picture> picture = Picture::DecodePng(request.TakeBody());
    if (picture && image) image->sprite = Sprite::FromPicture(std::move(*picture)).WithPivot({0, 0});
}
