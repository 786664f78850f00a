// A play scene with the road's true shape and no art.
#pragma once

class ScriptedPlayHost;

void BuildBarePlayScene(ScriptedPlayHost& screens);
