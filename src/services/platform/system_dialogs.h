// The file picker, the share sheet and the store's review prompt. These bases are those of a device that has none.
#pragma once

#include <functional>
#include <string>

class SystemHelper {
public:
    virtual ~SystemHelper() = default;

    // Empty when the helper is usable, else the reason.
    virtual std::string Validate() { return "not available on this device"; }
};

class FilePicker : public SystemHelper {
public:
    struct Request {
        std::string title;
        std::string mimeType;
        bool copyToLocal = false;
        // Empty keeps the file's own name.
        std::string localName;
    };

    // Both are called on the main thread, with the path or with a message for the player.
    struct Listener {
        std::function<void(const std::string&)> onComplete;
        std::function<void(const std::string&)> onFailure;
    };

    virtual void Show(const Request& /*request*/, const Listener& /*listener*/) {}
    // For a picker that finds its listener by name.
    virtual void SetCallbackNames(const std::string& /*object*/, const std::string& /*success*/,
                                  const std::string& /*failure*/) {}
};

class ShareSheet : public SystemHelper {
public:
    struct Request {
        std::string title;
        std::string subject;
        std::string message;
        // Both empty when only the text is shared.
        std::string filePath;
        std::string mimeType;
    };

    virtual void Share(const Request& /*request*/) {}
};

class StoreReview {
public:
    virtual ~StoreReview() = default;

    // Both answer on the main thread.
    virtual void RequestFlow(const std::function<void(bool isReady)>& answer) { answer(false); }
    virtual void LaunchFlow(const std::function<void(bool hasSucceeded)>& answer) { answer(false); }
};
