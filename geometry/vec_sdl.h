#pragma once
// Vectors in structured-data text: a Vec2 is its x and y, a Vec3 its x, y
// and z, a Vec4 its x, y, z and w, as plain numbers on the item's line.
//
//     writer["position"] << entity.position;        // {position 1 2 0.5}
//     if (it.IsKey("position")) it >> position;     // three numbers
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"
#include "io/sdl_fwd.h"

// The components in order, each with the writer's float output.
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const Vec2& v);
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const Vec3& v);
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const Vec4& v);
// Two, three or four numbers (integers too) in order; anything else is the
// reader's "SDL: number expected".
GEOMETRY_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& r, Vec2& v);
GEOMETRY_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& r, Vec3& v);
GEOMETRY_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& r, Vec4& v);
