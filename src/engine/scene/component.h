// A piece of behaviour or appearance on a scene object, which the engine calls through its life and through each frame.
#pragma once

#include <array>
#include <cstdint>

#include "base/ref.h"
#include "engine/tasks/task.h"

class SceneObject;

enum class Phase { FixedStep, Update, AfterUpdate };

// Within a phase, components are called in the order in which they were added. A failure in a call is logged.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Not yet available in the constructor.
    SceneObject& Object() const { return *object; }

    // Higher for a component that was added later.
    std::uint64_t Serial() const { return serial; }

    // The component's own switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Created, enabled, and on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning; }

    // Runs the task's first step at once. The task ends when the object is deactivated or destroyed, and on an inactive
    // object it does not start.
    TaskHandle StartTask(Task task);
    void StopAllTasks() { ++taskEpoch; }

protected:
    // Once, active or not, when the scene or template that adds it has been built whole; outside of one, inside Add.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which it runs, and after every OnCreate of its scene.
    virtual void OnStart() {}

    // The defaults take the component off the phase's list, so an override never calls them.
    virtual void OnFixedStep() { Ignore(Phase::FixedStep); }
    virtual void OnUpdate() { Ignore(Phase::Update); }
    // After the updates, tasks and tweens of the frame.
    virtual void OnAfterUpdate() { Ignore(Phase::AfterUpdate); }

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Only on objects that are active in the scene.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class TaskScheduler;

    static constexpr int phaseCount = 3;

    void Ignore(Phase phase) { ignores[static_cast<int>(phase)] = true; }
    // Calls OnEnable or OnDisable if one is due.
    void SyncRunning();

    SceneObject* object = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t taskEpoch = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isRunning = false;
    std::array<bool, phaseCount> ignores{};
    std::array<bool, phaseCount> isListed{};
};
