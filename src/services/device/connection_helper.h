// The state of the network.
#pragma once

#include <string>

namespace ConnectionHelper {

bool IsConnected();
std::string NetworkType();

}  // namespace ConnectionHelper
