// Placing the restroom background and the main camera for a view entered by a puzzle's own
// sequence (the door wheels, the door passage, the teeth): the z values stay as they are.
#pragma once

namespace game::puzzles {

// backGround_Restroom at local (x, y) and local scale (scale, scale, 1).
void PlaceBackground(float x, float y, float scale);
// The main camera's local x, or its local x and y.
void PlaceCameraX(float x);
void PlaceCamera(float x, float y);

}  // namespace game::puzzles
