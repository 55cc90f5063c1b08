// Fuzz target for polyhedron data: the first byte picks the form the rest
// is read in (the tagged binary blocks; their hexadecimal text in a
// structured-data string, as a loader of volumes reads it; or the rest as
// that string itself). Any input must end in a polyhedron or in an error on
// the error channel, never in a crash, a hang or a leak; what loads is
// copied and answers support, point and line queries.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "base/debug.h"
#include "base/string.h"
#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "traceable/polyhedron.h"
#include "tests/support/fuzz_input.h"

namespace {

using namespace xTraceable;

using xFuzz::eFuzzError;


struct eLoadable : ePolyhedron {
    using ePolyhedron::Load;
};

// The bytes as hexadecimal digits, in either case by the lowest bit of the
// form byte.
string Hex(const uint8_t* data, size_t size, bool lower)
{
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    string text;
    for (size_t i = 0; i < size; ++i)
        text += digits[data[i] >> 4], text += digits[data[i] & 15];
    return text;
}

void LoadText(ePolyhedron& hull, const string& digits)
{
    const string text = "\"" + digits + "\"";
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    hull.Load(reader);
}

void Exercise(const ePolyhedron& hull)
{
    const ePolyhedron copy(hull);
    (void)copy.Support(Vec3(1, -2, 0.5f));
    const eTransform at(Matrix34::ID);
    eIntersectionPoint point;
    (void)copy.Intersecting(at, Vec3(0.1f, 0.2f, 0.3f), point);
    eIntersectionLine line{};
    (void)copy.Intersecting(at, Vec3(-10, 0.1f, 0.2f), Vec3(1, 0.01f, 0.02f), line);
    std::vector<Vec3> outline;
    copy.GetBoundaryPoints(at, outline);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (size == 0)
        return 0;
    const int form = data[0] % 3;
    ++data, --size;
    try {
        eLoadable hull;
        if (form == 0) {
            xIo::eBufferStream in(data, size);
            hull.Load(static_cast<xIo::eStream&>(in));
        } else if (form == 1) {
            LoadText(hull, Hex(data, size, size % 2 == 1));
        } else {
            // Quotes and escapes would end or change the string.
            string raw;
            for (size_t i = 0; i < size; ++i)
                if (data[i] != '"' && data[i] != '\\' && data[i] >= ' ')
                    raw += char(data[i]);
            LoadText(hull, raw);
        }
        Exercise(hull);
    } catch (const eFuzzError&) {
    }
    return 0;
}

#endif
