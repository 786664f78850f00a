// Opens the system's file picker and raises what comes of it.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class PickerHelper : public Component, public SingleInstance<PickerHelper> {
public:
    enum class FileType { Mp3 = 0, Mid = 1 };
    using OnPickerDelegate = Event<const std::string&>;

    // With the path of the picked file, or of its copy.
    static OnPickerDelegate& OnPickCompleted();
    // With a message for the player.
    static OnPickerDelegate& OnPickFailed();

    // `fileType` is a MIME type.
    static void PickFile(const std::string& title, const std::string& fileType, bool copyToLocal,
                         const std::string& fileNameCopyToLocal);
    static void SetListener();

private:
    void OnCreate() override { BecomeInstance(); }

    static void OnPickerComplete(const std::string& data);
    static void OnPickerFailure(const std::string& data);
};
