// Fuzz target for bounding objects in structured-data text: every item of
// the input is read as a bounding object ("{a circle2 {center 1 2}}"); any
// input must end in objects or in an error on the error channel, never in a
// crash, a hang or a leak. What loads is cloned, copied and moved.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "tests/support/fuzz_input.h"

namespace {

using xFuzz::eFuzzError;


void Exercise(xGeometry::eBoundingObject& object)
{
    const std::unique_ptr<xGeometry::eBoundingObject> copy(object.Clone());
    object.CopyTo(copy.get());
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(1, 2, 3);
    copy->Xform(m);
    copy->Xform(Vec3(-1, 0, 1));
    (void)copy->Shape();
    (void)copy->ClassName();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    try {
        xIo::eBufferStream in(data, size);
        xIo::xSdl::eReader reader(&in);
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            it.IsKey(reader.Token().text.c_str());
            const std::unique_ptr<xGeometry::eBoundingObject> object(xGeometry::eBoundingObject::Load(reader));
            if (object)
                Exercise(*object);
        }
    } catch (const eFuzzError&) {
    }
    return 0;
}

#endif
