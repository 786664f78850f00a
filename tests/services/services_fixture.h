// The service components by themselves, in front of the scripted services.
#pragma once

#include <gmock/gmock.h>

#include "data/debug_mode.h"
#include "engine/io/preferences.h"
#include "services/analytics/firebase_helper.h"
#include "support/game/scripted_services.h"
#include "support/headless_host.h"

// Shared base for the service tests. Launch has to come before Start or InitializeBridge, since
// both use the bridge component it creates, and a test may launch again to imitate a restart.
class ServicesFixture : public testing::Test {
protected:
    // `build` adds the test's own components to the object that holds the bridge.
    void Launch(const std::function<void(SceneObject&)>& build = {}) {
        host.beforeLaunch = [this] { services.Install(); };
        host.Launch([&] {
            // Stored before DebugMode is added, so the component can find the setting when it
            // starts.
            Preferences::SetInt("debugStage", isDebugMode ? 1 : 0);
            SceneObject& object = SceneObject::Create("Services");
            object.Add<DebugMode>();
            object.Add<FirebaseHelper>();
            // `build` may be empty, and it runs last, when the bridge is already on the object.
            Call(build, object);
        });
        host.Step();
    }

    static void Start(Task task) { FirebaseHelper::instance()->StartTask(std::move(task)); }

    void InitializeBridge() {
        Start(FirebaseHelper::DoCheckStatus({}, true, 5));
        host.RunUntil([] { return FirebaseHelper::Status() == FirebaseStatus::Initialized; });
    }

    void TearDown() override {
        host.Kill();
        EXPECT_FALSE(host.HasLogged("Unhandled failure"));
    }

    // Declared before `services`, which is constructed from it.
    HeadlessHost host;
    ScriptedServices services{host};
    bool isDebugMode = false;
};
