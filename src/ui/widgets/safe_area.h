// The parts of some phones' screens that no notch covers, for trying layouts out. Nothing applies them.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class SafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    // In shares of the screen: held upright, then on its side.
    using Areas = std::array<Rect, 2>;

    SimDevice Sim = SimDevice::None;
    Areas NSA_iPhoneX{Rect{{0, 102.0 / 2436}, {1, 2202.0 / 2436}},
                      Rect{{132.0 / 2436, 63.0 / 1125}, {2172.0 / 2436, 1062.0 / 1125}}};
    Areas NSA_iPhoneXsMax{Rect{{0, 102.0 / 2688}, {1, 2454.0 / 2688}},
                          Rect{{132.0 / 2688, 63.0 / 1242}, {2424.0 / 2688, 1179.0 / 1242}}};
    Areas NSA_Pixel3XL_LSL{Rect{{0, 0}, {1, 2789.0 / 2960}}, Rect{{0, 0}, {2789.0 / 2960, 1}}};
    Areas NSA_Pixel3XL_LSR{Rect{{0, 0}, {1, 2789.0 / 2960}}, Rect{{171.0 / 2960, 0}, {2789.0 / 2960, 1}}};
};
