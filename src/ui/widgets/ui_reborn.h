// Marks an object; it has no behaviour.
#pragma once

#include "engine/scene/component.h"

class UIReborn : public Component {};
