// What the frames of one activity have cost.
#pragma once

#include <string>
#include <vector>

struct FrameTime {
    // The update and the building of the draw list.
    double ownMs = 0;
    // With the graphics driver's work, when the frame was painted.
    double wholeMs = 0;
    // The part of `ownMs` in which the thread really ran. The rest it waited for the disk or for a core.
    double ownCpuMs = 0;
};

struct FrameTimes {
    // The least time that this share of the frames stays within. Throws when there are none.
    double Quantile(double share, double FrameTime::*time = &FrameTime::ownMs) const;
    double Median(double FrameTime::*time = &FrameTime::ownMs) const { return Quantile(0.5, time); }
    double Worst() const { return Quantile(1); }

    // One line, with the places of the worst frames.
    std::string Summary() const;

    std::vector<FrameTime> frames;
};
