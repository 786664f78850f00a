// Loads pictures from the web into images. When that fails the image shows `fallback`, or without one stays as it is.
#pragma once

#include <string>

#include "engine/controls/image.h"

namespace ImageHelper {

void GetFromUrl(const std::string& url, Image& image, const Sprite& fallback = {});
void GetFBProfilePicture(const std::string& facebookId, Image& image, const Sprite& fallback = {});

}  // namespace ImageHelper
