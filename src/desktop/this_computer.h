// What the engine may know about the computer that it runs on.
#pragma once

#include "engine/host.h"

// The window must be open, since the graphics driver is asked too.
DeviceInfo DescribeThisComputer(std::string deviceId);
