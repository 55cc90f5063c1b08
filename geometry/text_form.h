#pragma once
// Vectors and matrices in text: vectors as single-line strings, matrices in
// structured-data text, either as plain numbers or as a block of named
// entries ("pos", then "xform", "nxform" or "qnion").
//
//     xGeometry::_FromString(&v, "1 2 3");
//     writer << xGeometry::decomposed(placement);   // {pos x y z} {xform b a c}
//     reader >> placement;                          // plain numbers or the block
#include "geometry/geometry_api.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "io/sdl_fwd.h"

// "x y" and "x y z" (%g, C locale) in the shared conversion buffer, valid
// until the next conversion.
GEOMETRY_API const char* ToString(const Vec2& v);
GEOMETRY_API const char* ToString(const Vec3& v);
// The vector becomes zero, then takes the first blank-separated numbers of
// the text in order; a null text leaves it zero, extra numbers are ignored.
GEOMETRY_API void _FromString(Vec2* v, const char* text);
GEOMETRY_API void _FromString(Vec3* v, const char* text);

namespace xGeometry {

// Selects the block form of a transform written by "pos" and the three
// angles of Decompose ("nxform" when mirrored). A rotation part that
// these cannot hold (a scale, a shear) is written as plain numbers, which
// the reader takes as well.
struct decomposed {
    explicit decomposed(const Matrix34& m) : matrix(m) {}
    const Matrix34& matrix;
};

// Selects "pos" and the quaternion's x, y and z ("qnion"); a rotation part
// that a quaternion cannot hold (a scale, a shear, a mirror) is written as
// plain numbers.
struct quaternioned {
    explicit quaternioned(const Matrix34& m) : matrix(m) {}
    const Matrix34& matrix;
};

// The value rounded to three decimals, halves away from zero.
GEOMETRY_API float RoundToThousandths(float value);

}  // namespace xGeometry

// A line end, then one line of rounded numbers per row.
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const Matrix33& m);
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const Matrix34& m);
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const xGeometry::decomposed& d);
GEOMETRY_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& w, const xGeometry::quaternioned& q);
// Nine numbers, row by row.
GEOMETRY_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& r, Matrix33& m);
// Twelve plain numbers, or, when a block follows, the identity changed by
// the named entries in file order (unknown entries are passed over).
GEOMETRY_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& r, Matrix34& m);
