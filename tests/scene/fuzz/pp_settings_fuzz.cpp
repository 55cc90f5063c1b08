// Fuzz target for the pather's settings: the input is "/set/obstacles.set"
// up to its first zero byte and "/set/pp_profiles.set" after it, read by the
// global modules that hold the process's classes and profiles, the profiles
// then priced against every class. Any input must end in tables or in an
// error on the error channel that reaches the caller, with the modules left
// for their group to delete, never in a crash or a read or write past a
// table.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "loombase/tag.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

// Every profile's every table entry, and the cost of each class for it.
void Use()
{
    const auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
    for (const auto& profile : xPather::eProfiles::Get().Profiles()) {
        float sum = profile->radius;
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
            sum += profile->SlopePenalty(i) + profile->TerrainPenalty(i);
        for (size_t id = 0; id <= classes.size() && id < 255; ++id)
            sum += profile->ObstacleCost(xPather::eObstacleId(uint8_t(id))) +
                   float(xPather::ObstacleDescriptor(xPather::eObstacleId(uint8_t(id))).flags.Bits());
        (void)sum;
        (void)xPather::Profile(profile->Name());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile classes("/set/obstacles.set");
    static xFuzz::eInputFile profiles("/set/pp_profiles.set");
    const uint8_t* split = std::find(data, data + size, uint8_t(0));
    classes.Write(data, size_t(split - data));
    if (split != data + size)
        profiles.Write(split + 1, size_t(data + size - split - 1));
    else
        profiles.Write(nullptr, 0);
    try {
        xPather::eObstacleDescriptors::Get();
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xPather::eProfiles::Get();
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        Use();
    } catch (const xFuzz::eFuzzError&) {
    }
    GlobalDestroy("scene");
    eTagCache::The().Optimize();
    return 0;
}

#endif
