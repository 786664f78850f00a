// The queue of work that the main thread runs early in each frame.
#pragma once

#include "base/event.h"

namespace MainThread {

// From the main thread: runs `work` at the next drain.
void Post(Action work);

// Fetched on the main thread and then callable from any other. Work posted after the game has ended is dropped.
using Poster = std::function<void(Action)>;
Poster MakePoster();

// For the runtime.
void Drain();

}  // namespace MainThread
