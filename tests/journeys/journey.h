// The fixture of every test that plays the whole game. A failure that the engine had to catch fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game/game_rig.h"

class Journey : public testing::Test {
protected:
    void TearDown() override {
        if (game.IsLaunched()) game.Quit();
        EXPECT_THAT(game.UnhandledFailures(), testing::IsEmpty());
    }

    GameRig game;
};
