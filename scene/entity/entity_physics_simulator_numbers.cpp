// The check of the numbers of simulator blocks.
#include "scene/entity/internal/entity_physics_simulator_numbers.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "scene/bone/internal/bone_file_number.h"

namespace xEntity::xPhysics::xInternal {
namespace {

constexpr xDebug::eWhere kTooFew{"entity_physics_simulator", 61};

}  // namespace

bool ReadNumbers(xIo::xSdl::eReaderIterator& item, const char* key, float* values, int count)
{
    xIo::xSdl::eReader& reader = item.Reader();
    for (int i = 0; i < count; ++i) {
        // Each number is tested before it is read. On a failure the values already read stay in
        // the array, so a caller must not use any of them after false.
        if (!reader.Test(xIo::xSdl::lexFloat)) {
            xDebug::Error(kTooFew, format("%1% (%2%): \"%3%\" wants %4% numbers") % reader.Parser().DbgName() %
                                       reader.Parser().Line() % key % count);
            return false;
        }
        values[i] = reader.GetFloat();
    }
    // Runs once the whole group is read, so its result covers all count values together.
    return xBone::xInternal::Finite(item, key, values, count);
}

}  // namespace xEntity::xPhysics::xInternal
