/*
 * Keeps a short list of recent messages, shows it on an optional panel and raises events for
 * errors and for sending the log. With a component present, a message passes from Log to AddEntry,
 * which puts it at the front of the list and lets SetLog redraw the panel. The list and the switch
 * live in shared state, so the static methods can read them without a component. The stored
 * preference decides the switch: ToggleDebug writes it, then DebugCheck reads it back and applies
 * it.
 */
#include "data/debug_mode.h"

#include <deque>

#include "base/date_time.h"
#include "base/text.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"

namespace {

constexpr const char* switchPreference = "debugStage";
constexpr const char* datePatt = "hh:mm:ss tt";
constexpr const char* errorFrame = "--------------------\n";
constexpr int callsBeforeReveal = 10;
constexpr float revealToastSeconds = 3;

struct Diagnostics {
    bool isOn = true;
    std::deque<std::string> events;
    bool isReportingError = false;

    Event<const std::string&> errorLogged;
    Event<float> revealed;
    Event<const std::string&> sendLog;
};

bool IsStoredOn() {
    return Preferences::GetInt(switchPreference) == 1;
}

// A report that fails logs an error in turn, which must not be reported again.
void ReportError(const std::string& text) {
    Diagnostics& diagnostics = Shared<Diagnostics>();
    // The flag is set and its old value read in one step. An error logged by a handler comes back
    // here through Log and AddEntry; it has its entry in the list by then, and stops at this line.
    if (std::exchange(diagnostics.isReportingError, true)) return;
    diagnostics.errorLogged.Raise(text);
    diagnostics.isReportingError = false;
}

}  // namespace

void DebugMode::Log(std::string_view message, bool isError) {
    try {
        // With a component and the switch off, a message skips the console but still goes into the
        // list.
        if (!instance() || IsOn()) isError ? Console::Error(message) : Console::Log(message);
        // A message may quote a file name or a damaged file.
        if (instance()) instance()->AddEntry(ToValidUtf8(message), isError);
    } catch (const std::exception& failure) {
        // Written straight to the console, because calling Log again could fail in the same way.
        Console::Error(std::string("UILogView: ") + failure.what());
    }
}

void DebugMode::AddEntry(const std::string& text, bool isError) {
    // Trimming comes before the insertion, and an error takes three strings, so with a limit of 10
    // the list can grow to 13 until the next call.
    std::deque<std::string>& events = Shared<Diagnostics>().events;
    while (events.size() > eventsDebugShow) events.pop_back();

    const std::string time = DateTime::Now().ToString(datePatt);
    if (isError) {
        events.insert(events.begin(), {errorFrame, time + " - [ERROR] - " + text + "\n", errorFrame});
        if (debugIcon) debugIcon->color = errorColor;
        ReportError(text);
    } else {
        events.push_front(time + " - " + text + "\n");
    }
    SetLog();
}

std::string DebugMode::LogData() {
    std::string joined;
    for (const std::string& entry : Shared<Diagnostics>().events) joined += entry;
    return joined;
}

bool DebugMode::IsOn() {
    return Shared<Diagnostics>().isOn;
}

void DebugMode::ShowAdminTools(bool show) {
    if (!instance()) return;
    for (const Ref<SceneObject>& tool : instance()->debugGroup) {
        if (tool) tool->SetActive(show);
    }
}

Event<const std::string&>& DebugMode::OnErrorLogged() {
    return Shared<Diagnostics>().errorLogged;
}

Event<float>& DebugMode::OnRevealed() {
    return Shared<Diagnostics>().revealed;
}

Event<const std::string&>& DebugMode::OnSendLog() {
    return Shared<Diagnostics>().sendLog;
}

void DebugMode::OnCreate() {
    BecomeInstance();
    Shared<Diagnostics>().isOn = IsStoredOn();
    if (textLog) textLog->color = normalColor;
    ToggleShow(debugToggle.Get());
}

void DebugMode::ShowDebugMode() {
    // The count rises only while there is a toggle and the switch is off. Calls 1 to 10 return
    // here, and call 11 goes on.
    if (!debugToggle || IsOn() || ++showDebugModeCount <= callsBeforeReveal) return;
    OnRevealed().Raise(revealToastSeconds);
    // This shows the toggle but leaves the switch off until ToggleDebug stores the toggle's state.
    debugToggle->Object().SetActive(true);
    showDebugModeCount = 0;
}

void DebugMode::ToggleDebug() {
    if (!debugToggle) return;
    Preferences::SetInt(switchPreference, debugToggle->IsOn() ? 1 : 0);
    Preferences::Save();
    DebugCheck();
}

void DebugMode::DebugCheck() {
    // Without a toggle, the switch keeps the value that OnCreate read.
    if (!debugToggle) return;
    const bool isOn = IsStoredOn();
    showDebugModeCount = 0;
    debugToggle->SetOn(isOn);
    debugToggle->Object().SetActive(isOn);
    Shared<Diagnostics>().isOn = isOn;
    ShowAdminTools(isOn);
}

void DebugMode::ToggleShow(const Toggle* toggle) {
    if (!textLogPanel) return;
    const bool show = toggle && toggle->IsOn();
    // The panel is activated before SetLog runs, because SetLog writes only to an active panel.
    textLogPanel->SetActive(show);
    show ? SetLog() : ClearLog();
}

void DebugMode::SendLog() {
    OnSendLog().Raise(LogData());
}

void DebugMode::SetLog() {
    if (textLog && textLogPanel && textLogPanel->IsActive()) textLog->text = LogData();
}

void DebugMode::ClearLog() {
    Shared<Diagnostics>().events.clear();
    if (textLog) textLog->text.clear();
    if (debugIcon) debugIcon->color = normalColor;
}
