// The game's name, version and application id.
#pragma once

#include "engine/app.h"

App::Identity GameIdentity();
