// Vectors as single-line strings.
#include <algorithm>
#include <cstring>

#include "base/convert.h"
#include "base/format.h"
#include "geometry/internal/vec_reflection.h"
#include "geometry/text_form.h"

namespace {

// Copies the text out because the caller's string is a temporary that dies with the calling
// statement. Longer text is cut to the buffer size less one, leaving room for the terminator.
const char* ToBuffer(const string& text)
{
    char* buffer = ToSBuf();
    const size_t size = static_cast<size_t>(ToSBufSize());
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

}  // namespace

const char* ToString(const Vec2& v) { return ToBuffer((format("%g %g") % v.x % v.y).str()); }

const char* ToString(const Vec3& v) { return ToBuffer((format("%g %g %g") % v.x % v.y % v.z).str()); }

// V() exposes x and y as adjacent floats, so the parser can fill them as an array of two.
void _FromString(Vec2* v, const char* text) { xGeometry::xInternal::ParseFloats(v->V(), 2, text); }

void _FromString(Vec3* v, const char* text) { xGeometry::xInternal::ParseFloats(v->V(), 3, text); }
