// A running game with a canvas, a UI root and the localisation service, for a test to put its widgets in.
#pragma once

#include <gmock/gmock.h>

#include "engine/controls/toggle.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_graph.h"
#include "support/headless_host.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

class UiFixture : public testing::Test {
protected:
    using State = UIAnimation::State;

    // Runs `build` as part of the scene, and then the first frame.
    void Launch(const Action& build = {}) {
        host.Launch([this, build] {
            SceneObject::Create("Localization").Add<LocalizationHelper>();
            canvas = SceneObject::Create("Canvas");
            canvas->Add<Canvas>();
            root = canvas->AddChild("Root").Add<UIManager>();
            root->soundToggle = canvas->AddChild("SoundSwitch").Add<Toggle>();
            Call(build);
        });
        host.Step();
    }

    void Relaunch(const Action& build = {}) {
        host.Kill();
        Launch(build);
    }

    void TearDown() override {
        EXPECT_THAT(host.errors, testing::Not(testing::Contains(testing::HasSubstr("Unhandled failure"))));
    }

    SceneObject& Box(const std::string& name, Vec2 size = {200, 100}, SceneObject* parent = nullptr) {
        SceneObject& box = (parent ? *parent : *canvas).AddChild(name);
        box.SetSize(size);
        return box;
    }

    // Enters from the left and leaves to the right, in 0.3 s each.
    static UIAnimation& MakeSliding(SceneObject& object, UIAnimation::NavigationType role = {}) {
        auto& panel = object.Add<UIAnimation>();
        panel.navigation = role;
        panel.animationIn = UIAnimation::Type::SlideIn;
        panel.animationOut = UIAnimation::Type::SlideOut;
        panel.startPos = UIAnimation::MovePosition::LeftScreenEdge;
        panel.endPos = UIAnimation::MovePosition::RightScreenEdge;
        return panel;
    }

    // How many times that UI sound is playing.
    static int Playing(const std::string& sound) {
        return static_cast<int>(
            std::ranges::count(Shared<SceneGraph>().Roots(), "TempAudio - " + sound, &SceneObject::name));
    }

    Action Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    HeadlessHost host;
    Ref<SceneObject> canvas;
    Ref<UIManager> root;
    std::vector<std::string> notes;
};
