#pragma once
// The camera maths and input look-ups both game camera controls use: the
// camera's world matrix, the ground point under a screen point, and the
// keyboard among the input devices.
//
//     const Matrix34 world = Game::CameraWorldMatrix();   // right, up, look, eye
//     Vec3 ground;
//     if (Game::PickCursorGroundPoint(ground, 0.0f)) ...
#include "game/game_api.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"

namespace xHid {
class eKeyboard;
}

namespace Game {

// The keyboard registered last among the engine's devices, or null.
GAME_API xHid::eKeyboard* FindKeyboardDevice();
// The inverse of the render camera's view matrix: its rows are the camera's
// right, up and look axes and its position. A view matrix that cannot be
// inverted comes back as it is.
GAME_API Matrix34 CameraWorldMatrix();
// Inverts by cofactors; false, and nothing written, when |det| <= 1e-5.
GAME_API bool InvertMatrix33(Matrix33& m);
// The point at the height on the ray through the camera-space point (x, y);
// false when the ray runs parallel to the ground.
GAME_API bool PickGroundPoint(const Vec3& point, Vec3& out, float height);
// PickGroundPoint, or the far point (x, y, 1) in world space when it fails.
GAME_API void PickGroundPointOrFar(Vec3& out, const Vec3& point, float height);
// PickGroundPoint under the GUI's cursor.
GAME_API bool PickCursorGroundPoint(Vec3& out, float height);

}  // namespace Game
