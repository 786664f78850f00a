/*
 * Fills in the identity, with the version taken from GAME_VERSION.
 */
#include "scenes/game_identity.h"

App::Identity GameIdentity() {
    return {.productName = "Velvet Kite", .version = GAME_VERSION, .identifier = "com.velmora.velvetkite"};
}
