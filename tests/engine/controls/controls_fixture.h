// A launched host with one empty canvas.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "support/headless_host.h"

// Tests derive from this to add their own controls to the canvas, then drive the host frame by
// frame.
class ControlsFixture : public testing::Test {
protected:
    ControlsFixture() {
        host.Launch();
        canvas = SceneObject::Create("Canvas");
        canvas->Add<Canvas>();
        host.Step();
    }

    // An error that the host has collected fails the test here, even if its own checks passed.
    void TearDown() override { EXPECT_THAT(host.errors, testing::IsEmpty()); }

    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 size, Vec2 position = {}) {
        SceneObject& box = parent.AddChild(std::move(name));
        box.SetSize(size);
        box.SetAnchoredPosition(position);
        return box;
    }

    void ClickAt(Vec2 position) {
        host.PointerDown(position);
        host.PointerUp(position);
        host.Step();
    }

    // Declared before the canvas reference, so it is constructed first and destroyed last.
    HeadlessHost host;
    Ref<SceneObject> canvas;
};
