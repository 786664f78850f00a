// The in-app diagnostic log and the hidden diagnostic switch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Text;
class Toggle;

class DebugMode : public Component, public SingleInstance<DebugMode> {
public:
    // Main thread only; never throws. Without the component, a message goes to the console and no further.
    static void Log(std::string_view message, bool isError = false);
    static void LogError(std::string_view message) { Log(message, true); }
    // The newest few entries, newest first.
    static std::string LogData();

    // On from the start of the program until the component has read the preference.
    static bool IsOn();
    static void ShowAdminTools(bool show);

    // With the error's text, for analytics.
    static Event<const std::string&>& OnErrorLogged();
    // The switch has come out of hiding: an empty loading toast shows for that many seconds.
    static Event<float>& OnRevealed();
    // With the log, for the feedback mail.
    static Event<const std::string&>& OnSendLog();

    // The eleventh call in a row reveals the switch.
    void ShowDebugMode();
    // For a change of `debugToggle`.
    void ToggleDebug();
    // The log panel follows the toggle; hiding it clears the log.
    void ToggleShow(const Toggle* toggle);
    void SendLog();

    // The administrator's tools, shown while the switch is on.
    std::vector<Ref<SceneObject>> debugGroup;
    std::size_t eventsDebugShow = 10;
    Ref<Text> textLog;
    Ref<SceneObject> textLogPanel;
    Ref<Toggle> debugToggle;
    Ref<Text> debugIcon;
    Color normalColor = Color::White();
    Color errorColor = Color::Rgb(0xFF0000);

private:
    void OnCreate() override;
    void OnStart() override { DebugCheck(); }

    void AddEntry(const std::string& text, bool isError);
    void DebugCheck();
    void SetLog();
    void ClearLog();

    int showDebugModeCount = 0;
};
