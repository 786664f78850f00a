// The scene in which the whole game takes place: its services, the road, and every screen from back to front.
#pragma once

void BuildMainScene();
