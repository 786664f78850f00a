/*
 * Sends a request for a file to the platform's picker and relays the outcome through two events.
 * PickFile hands the picker two handlers, one of which raises the completed event and the other
 * the failed one. Listeners are shared by all requests, so they should subscribe before PickFile
 * is called.
 */
#include "services/sharing/picker_helper.h"

#include "services/platform/platform_services.h"
#include "services/sharing/plugin_helper.h"

namespace {

struct Events {
    PickerHelper::OnPickerDelegate completed;
    PickerHelper::OnPickerDelegate failed;
};

}  // namespace

PickerHelper::OnPickerDelegate& PickerHelper::OnPickCompleted() {
    return Shared<Events>().completed;
}

PickerHelper::OnPickerDelegate& PickerHelper::OnPickFailed() {
    return Shared<Events>().failed;
}

void PickerHelper::PickFile(const std::string& title, const std::string& fileType, bool copyToLocal,
                            const std::string& fileNameCopyToLocal) {
    FilePicker& picker = *PlatformServices::Get().picker;
    // When the picker is unusable or there is no instance, nothing opens and neither event is
    // raised.
    if (!PluginHelper::Validate(picker) || !instance()) return;
    picker.Show({title, fileType, copyToLocal, fileNameCopyToLocal}, {OnPickerComplete, OnPickerFailure});
}

void PickerHelper::SetListener() {
    FilePicker& picker = *PlatformServices::Get().picker;
    if (PluginHelper::Validate(picker)) picker.SetCallbackNames("PickerHelper", "PickeCompleted", "PickerFailed");
}

void PickerHelper::OnPickerComplete(const std::string& data) {
    // Listeners run before the line is logged.
    OnPickCompleted().Raise(data);
    Console::Log("[PluginHelper] " + data);
}

void PickerHelper::OnPickerFailure(const std::string& data) {
    OnPickFailed().Raise(data);
    Console::Log("[PluginHelper] " + data);
}
