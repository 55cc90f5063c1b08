// Matrices in structured-data text.
#include <cmath>

#include "base/set.h"
#include "geometry/internal/dot.h"
#include "geometry/quaternion.h"
#include "geometry/text_form.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

using namespace xIo::xSdl;
using xGeometry::RoundToThousandths;

namespace {

// Found by name by the libraries that report matrix loading; nothing here
// reads it.
xSet::eSet<bool> dbgMatrixLoad("dbg_matrixLoad", false);

// Rows of unit length and at right angles (to within what three decimals of
// an angle keep): what the angle and quaternion forms can hold.
constexpr float ORTHONORMAL_EPSILON = 1e-4f;

// Compares squared row lengths with 1 and each row with the next, wrapping round, which covers all
// three pairs. A scale of 1.001 already fails, as its squared length is 1.002001. A mirror passes,
// so callers check the determinant themselves.
bool Orthonormal(const Matrix33& m)
{
    using xGeometry::xInternal::Dot;
    const Vec3* rows[3] = {&m.AxisX(), &m.AxisY(), &m.AxisZ()};
    for (int i = 0; i < 3; ++i) {
        const Vec3& a = *rows[i];
        if (std::fabs(Dot(a, a) - 1) > ORTHONORMAL_EPSILON)
            return false;
        if (std::fabs(Dot(a, *rows[(i + 1) % 3])) > ORTHONORMAL_EPSILON)
            return false;
    }
    return true;
}

void WriteRows(eWriter& w, const float* e, int rows, int columns)
{
    // Ends the current line first, so that the first row starts on a line of its own.
    w.EndLine();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            w << RoundToThousandths(e[i * columns + j]);
        w.EndLine();
    }
}

void WritePosition(eWriter& w, const Vec3& p)
{
    w.EndLine();
    w["pos"] << RoundToThousandths(p.x) << RoundToThousandths(p.y) << RoundToThousandths(p.z);
}

Vec3 ReadVec3(eReader& r)
{
    Vec3 v;
    r >> v;
    return v;
}

// Must read in the order the decomposed writer uses: g[1], g[0], g[2].
void ReadAngles(eReader& r, Matrix33& rotation)
{
    // The middle angle comes first in the file.
    Matrix33::Angles angles;
    angles.g[1] = r.GetFloat();
    angles.g[0] = r.GetFloat();
    angles.g[2] = r.GetFloat();
    rotation.Compose(angles);
}

void ReadBlock(eReader& r, Matrix34& m)
{
    // Entries absent from the block keep their identity values, so a block with only "pos" is a
    // pure translation.
    m = Matrix34::ID;
    for (eReaderIterator it = r.begin(); it != r.end(); ++it) {
        // Entries named by a string are passed over before the key comparisons, in the same way as
        // unknown keys.
        if (it.Flags() & eReaderIterator::nameIsString) {
            it.MarkHandled();
            r.SkipBlock(true);
        } else if (it.IsKey("pos")) {
            m.Position() = ReadVec3(r);
        } else if (it.IsKey("xform")) {
            ReadAngles(r, m.Rotation());
        } else if (it.IsKey("nxform")) {
            ReadAngles(r, m.Rotation());
            // Undoes the writer's flip: it negated the Y row to get a proper rotation before
            // taking the angles.
            m.AxisY().Negate();
        } else if (it.IsKey("qnion")) {
            const Vec3 v = ReadVec3(r);
            // The file holds no w; it follows from unit length. Three-decimal rounding can push
            // the sum of squares slightly above 1, and fabs keeps the root real then. For (0, 0,
            // 0.707) w becomes about 0.7072.
            const float w = std::sqrt(std::fabs(1 - v.x * v.x - v.y * v.y - v.z * v.z));
            m.Rotation().SetQuaternion(Quaternion(w, v.x, v.y, v.z));
        } else {
            it.MarkHandled();
            r.SkipBlock(true);
        }
    }
}

}  // namespace

namespace xGeometry {

// Divided rather than multiplied by 0.001, which is no exact float: 3 stays
// 3 instead of becoming 3.0000002.
float RoundToThousandths(float value) { return std::round(value * 1000) / 1000; }

}  // namespace xGeometry

eWriter& operator<<(eWriter& w, const Matrix33& m)
{
    WriteRows(w, m.e, 3, 3);
    return w;
}

eWriter& operator<<(eWriter& w, const Matrix34& m)
{
    WriteRows(w, m.e, 4, 3);
    return w;
}

eWriter& operator<<(eWriter& w, const xGeometry::decomposed& d)
{
    if (!Orthonormal(d.matrix.Rotation()))
        return w << d.matrix;
    WritePosition(w, d.matrix.Position());
    // A copy, since the flip below must not reach the caller's matrix.
    Matrix33 rotation = d.matrix.Rotation();
    // The three angles describe a proper rotation only. Negating one row turns a determinant of −1
    // into 1, and the name "nxform" records that this was done.
    const bool mirrored = rotation.Determinant() <= 0;
    if (mirrored)
        rotation.AxisY().Negate();
    Matrix33::Angles angles;
    rotation.Decompose(angles);
    w[mirrored ? "nxform" : "xform"] << RoundToThousandths(angles.g[1]) << RoundToThousandths(angles.g[0])
                                     << RoundToThousandths(angles.g[2]);
    return w;
}

eWriter& operator<<(eWriter& w, const xGeometry::quaternioned& q)
{
    const Matrix33& rotation = q.matrix.Rotation();
    // Unlike the angle form, this one has no entry for a mirror, so mirrored matrices fall back to
    // plain numbers too.
    if (!Orthonormal(rotation) || rotation.Determinant() <= 0)
        return w << q.matrix;
    WritePosition(w, q.matrix.Position());
    Quaternion quaternion(rotation);
    // A quaternion and its negation are the same rotation. The reader rebuilds w as a non-negative
    // root, so the sign has to be settled before w is dropped.
    if (quaternion.w < 0)
        quaternion.Scale(-1);
    // The reader derives w from unit length, so x, y and z must come from a normalised quaternion.
    quaternion.Normalize();
    w["qnion"] << RoundToThousandths(quaternion.x) << RoundToThousandths(quaternion.y)
               << RoundToThousandths(quaternion.z);
    return w;
}

eReader& operator>>(eReader& r, Matrix33& m)
{
    for (float& e : m.e)
        e = r.GetFloat();
    return r;
}

eReader& operator>>(eReader& r, Matrix34& m)
{
    // True when a block follows; otherwise the twelve numbers are read in the order the plain
    // writer puts them out.
    if (r.Start()) {
        ReadBlock(r, m);
        return r;
    }
    for (float& e : m.e)
        e = r.GetFloat();
    return r;
}
