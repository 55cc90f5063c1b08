#pragma once
// The vector steps the joint solvers share. They take their sines and arc
// functions from the synced maths, since turrets and wheels that the joints
// move feed the game's state.
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xBone::xInternal {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;

// v normalised; (0, 0, 1) when its squared length is not above 1e-10.
SCENE_LOCAL Vec3 UnitOrK(const Vec3& v);
SCENE_LOCAL float Dot(const Vec3& a, const Vec3& b);
// The angle between two unit vectors: acos of their dot product within [-1, 1].
SCENE_LOCAL float AngleBetween(const Vec3& a, const Vec3& b);
// v turned by the rotation of m (no position).
SCENE_LOCAL Vec3 Turned(const Vec3& v, const Matrix34& m);
// An angle brought into [-pi, pi] by at most one turn.
SCENE_LOCAL float WrapOnce(float angle);
// The larger root t of |o + t·d| = r; false when the line misses the circle
// or sphere (the vectors may be 2D ones with z = 0).
SCENE_LOCAL bool LineMeetsSphere(const Vec3& o, const Vec3& d, float r, float& t);
// v turned right-handedly by angle about the unit axis.
SCENE_LOCAL Vec3 TurnAbout(const Vec3& v, const Vec3& axis, float angle);
// Where the rotation that carries the unit vector from onto to takes (0, 0, 1).
SCENE_LOCAL Vec3 KCarried(const Vec3& from, const Vec3& to);
// Where the rotation about X by pitch followed by the rotation about Y by yaw
// takes (0, 0, 1).
SCENE_LOCAL Vec3 KPitchedYawed(float pitch, float yaw);
// The socket's turn of a onto b: pitch(a) - pitch(b) about X, then
// yaw(b) - yaw(a) about Y; the image of (0, 0, 1).
SCENE_LOCAL Vec3 KSocketTurn(const Vec3& a, const Vec3& b);

}  // namespace xBone::xInternal
