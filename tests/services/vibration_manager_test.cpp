/*
 * Checks the rate limit on vibration requests and the toggle that switches them off, using a
 * second launch to show that the choice is kept.
 */
#include "services/device/vibration_manager.h"

#include "engine/controls/toggle.h"
#include "services_fixture.h"

namespace {

using VibrationTest = ServicesFixture;

TEST_F(VibrationTest, LimitsRequestsToTenASecondAndFollowsItsToggleAcrossLaunches) {
    Ref<Toggle> toggle;
    std::vector<int> impacts;
    const auto build = [&](SceneObject& object) {
        object.Add<VibrationManager>().vibrationsToggle = toggle = object.AddChild("Toggle").Add<Toggle>();
        VibrationManager::OnImpact().Subscribe([&](int power) { impacts.push_back(power); });
    };
    const auto vibrateAfter = [&](double seconds, int power) {
        host.StepBy(seconds);
        VibrationManager::Vibrate(power);
    };

    Launch(build);
    VibrationManager::CheckIsOn();
    EXPECT_TRUE(toggle->IsOn());
    // Asking for the state must not store the default.
    EXPECT_FALSE(VibrationManager::IsStored());
    vibrateAfter(0.15, 1);
    // Dropped, being 0.05 seconds after the first. The next comes 0.11 after it and passes, so a
    // dropped request does not restart the interval.
    vibrateAfter(0.05, 2);
    vibrateAfter(0.06, 3);
    toggle->SetOn(false);

    Launch(build);
    vibrateAfter(1, 1);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_THAT(impacts, testing::ElementsAre(1, 3));
}

}  // namespace
