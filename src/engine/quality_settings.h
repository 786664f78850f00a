// What the game tells a host that can trade looks for speed. The desktop always draws in full.
#pragma once

// Reached with Shared<QualitySettings>().
struct QualitySettings {
    static constexpr int levelCount = 7;

    // A level that does not exist is ignored.
    void Choose(int index) {
        if (index >= 0 && index < levelCount) level = index;
    }

    int level = levelCount - 1;
    // The share of the screen's pixel density that is worth drawing.
    float resolutionScale = 1;
};
