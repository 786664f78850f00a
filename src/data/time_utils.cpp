/*
 * Keeps one shared set of milestones, which LogTime updates and the other functions read, so they
 * describe the latest call to it.
 */
#include "data/time_utils.h"

#include "base/number_format.h"
#include "base/shared_state.h"
#include "base/text.h"

namespace {

struct Milestones {
    DateTime startTime;
    DateTime endTime = DateTime::Now();
    std::string lastEventName;
    std::string logMes;
};

std::string SecondsText(TimeSpan span) {
    return FormatNumber(span.TotalSeconds(), "0.000");
}

}  // namespace

void TimeUtils::LogTime(bool start, std::string_view eventName) {
    Milestones& timer = Shared<Milestones>();
    const DateTime now = DateTime::Now();
    // A default start time means that the timer never ran, so the first call starts it even
    // without `start`.
    const bool isFirst = start || timer.startTime == DateTime();
    if (isFirst || !eventName.empty()) timer.lastEventName = eventName;

    timer.logMes = "[TIMER - " + ToUpper(timer.lastEventName) + "] - ";
    if (isFirst) {
        timer.startTime = now;
    } else {
        // Total first, then the step since the previous milestone: calls at 0, 2 and 5 s end with
        // "5.000 - 3.000s". So endTime may change only after this.
        timer.logMes += SecondsText(now - timer.startTime) + " - " + SecondsText(now - timer.endTime) + "s  - ";
    }
    timer.logMes += now.ToString("HH:mm:ss dd/MM/yyyy");
    timer.endTime = now;
}

TimeSpan TimeUtils::TimeSpan() {
    const Milestones& timer = Shared<Milestones>();
    return timer.endTime - timer.startTime;
}

const std::string& TimeUtils::LogMes() {
    return Shared<Milestones>().logMes;
}
