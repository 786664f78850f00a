// Turns the scene into a draw list. It touches no graphics driver, and in steady state allocates nothing.
#pragma once

class DrawList;

// The world through the main camera, then the canvases. Replaces what the list held.
void DrawScene(DrawList& list);
