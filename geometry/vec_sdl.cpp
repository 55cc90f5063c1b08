// Vectors in structured-data text.
#include "geometry/vec_sdl.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

using namespace xIo::xSdl;

eWriter& operator<<(eWriter& w, const Vec2& v) { return w << v.x << v.y; }

eWriter& operator<<(eWriter& w, const Vec3& v) { return w << v.x << v.y << v.z; }

eWriter& operator<<(eWriter& w, const Vec4& v) { return w << v.x << v.y << v.z << v.w; }

eReader& operator>>(eReader& r, Vec2& v)
{
    v.x = r.GetFloat();
    v.y = r.GetFloat();
    return r;
}

eReader& operator>>(eReader& r, Vec3& v)
{
    v.x = r.GetFloat();
    v.y = r.GetFloat();
    v.z = r.GetFloat();
    return r;
}

eReader& operator>>(eReader& r, Vec4& v)
{
    v.x = r.GetFloat();
    v.y = r.GetFloat();
    v.z = r.GetFloat();
    v.w = r.GetFloat();
    return r;
}
