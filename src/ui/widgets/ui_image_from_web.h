// A picture that is loaded from an address.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;

class UIImageFromWeb : public Component {
public:
    // After a failure the image stays as it is.
    void Download(const std::string& address);

    bool loadAtStart = true;
    Ref<Image> image;
    std::string url;

protected:
    void OnStart() override;

private:
    Task DoDownload(std::string address);
};
