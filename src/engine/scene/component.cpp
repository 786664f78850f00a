/*
 * Keeps a component's running state in step with its own switch and its object's activity, and
 * starts its tasks.
 */
#include "engine/scene/component.h"

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/scene/scene_graph.h"
#include "engine/tasks/task_scheduler.h"

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    SyncRunning();
}

TaskHandle Component::StartTask(Task task) {
    if (!object->IsActiveInScene()) {
        Console::Warning("A task cannot start on the inactive object " + object->name);
        return {};
    }
    return Shared<TaskScheduler>().Start(*this, std::move(task));
}

void Component::SyncRunning() {
    // Before creation, SetEnabled only records the switch; the graph calls this again once
    // OnCreate is done.
    const bool shouldRun = isCreated && isEnabled && object->IsActiveInScene();
    if (shouldRun == isRunning) return;
    // Set before the handler, so that a handler which switches the component again sees the new
    // state.
    isRunning = shouldRun;
    if (shouldRun) Shared<SceneGraph>().Enlist(*this);
    Guarded(object->name, [&] { shouldRun ? OnEnable() : OnDisable(); });
}
