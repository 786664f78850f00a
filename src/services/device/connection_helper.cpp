/*
 * Asks the app for the state of the network, as a yes or no or as a label; any stage but the two
 * tested reads as "NO INTERNET".
 */
#include "services/device/connection_helper.h"

#include "engine/app.h"

namespace ConnectionHelper {

bool IsConnected() {
    return App::IsOnline();
}

std::string NetworkType() {
    const Reachability stage = App::CurrentHost().Network();
    if (stage == Reachability::ReachableViaCarrierDataNetwork) return "MOBILE NETWORK";
    if (stage == Reachability::ReachableViaLocalAreaNetwork) return "WIFI NETWORK";
    return "NO INTERNET";
}

}  // namespace ConnectionHelper
