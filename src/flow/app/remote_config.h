// Start-up's exchange of tuning values with the remote-configuration service.
#pragma once

#include "engine/tasks/task.h"

class GameUIManager;
struct GameConfig;

// Takes at most the service's two time-outs. Whatever goes wrong, the tuning stays as it was.
Task CheckFirebase(GameUIManager& manager);

// Makes a fetch due, and any content newer than what is held.
void ForgetLastFetch(GameConfig& config);
