// Fuzz target for track segment and rail vehicle blocks as mods and saves
// carry them. The input is read as a segment's block and as a rail
// chassis' block, each instanced and stored again; the segment is placed
// so that its paths are built. Any input must end in objects or a reported
// error; never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "features/chassis_railway.h"
#include "features/railway.h"
#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "tests/support/fuzz_input.h"

namespace {

class eOpenEntity : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
};

void Read(eResource& resource, const std::string& text)
{
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    resource.Load(reader);
}

void Store(const eResource& resource, const eResource* base)
{
    xIo::eMemoryStream out(4096, 4096);
    xIo::xSdl::eWriter writer(&out);
    resource.Store(writer, base);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        eOpenEntity entity;
        auto* segment = new xEntity::eRailway;
        entity.ExtenderAdd(segment);
        Read(*segment, input);
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(3, 4, 0);
        entity.SetPlacementMatrix(m, nullptr);
        xEntity::eRailway instance;
        instance.MakeInstance(segment, 1);
        Store(instance, segment);
        Vec2 nearest(0, 0);
        segment->ActivePath(-1);
        segment->SqrDistance(Vec2(1, 1), nearest);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eChassisRailway chassis;
        Read(chassis, input);
        xEntity::eChassisRailway instance;
        instance.MakeInstance(&chassis, 1);
        Store(instance, &chassis);
    } catch (const xFuzz::eFuzzError&) {
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
