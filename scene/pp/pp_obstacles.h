#pragma once
// Obstacle classes: each a name and a 16-bit set of obstacle flags, kept in
// the global module of the "scene" group; a class id is the class's index.
//
//     xPather::eObstacleId wall = xPather::ObstacleId("wall");   // 255: none
//     static const xPather::eObstacleFlags::eId2 damage("damage");
#include <cstdint>
#include <vector>

#include "base/flexible_flags.h"
#include "base/global_module.h"
#include "base/string.h"
#include "scene/object_id.h"
#include "scene/scene_api.h"

namespace xPather {

struct FFS_OBSTACLEFLAGS;
// The obstacle flags, 16 of them at most, registered by name.
using eObstacleFlags = xFlexibleFlags::eFlexibleFlags<FFS_OBSTACLEFLAGS, xFlexibleFlags::eSolidStorage<uint16_t, int>>;
// An obstacle class: the index of its descriptor, 255 for none.
using eObstacleId = eObjectId<unsigned char, 255, 0>;

}  // namespace xPather

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xPather::eObstacleFlags);

namespace xPather {

struct eObstacleDescriptor {
    string name;
    eObstacleFlags flags;
};

// The obstacle classes in table order; created empty.
class SCENE_API eObstacleDescriptors : public eGlobalModule {
public:
    using eDescriptors = std::vector<eObstacleDescriptor>;

    // The table, made on first use.
    static eObstacleDescriptors& Get();
    // The table, or null when it was not made yet.
    static eObstacleDescriptors* GM_Find();
    int GM_Id() const override { return static_id; }

    const eDescriptors& Descriptors() const { return descriptors_; }
    eDescriptors& Descriptors() { return descriptors_; }

    static int static_id;

private:
    eDescriptors descriptors_;
};

// The class of the first descriptor with exactly that name; none when no
// descriptor has it or its index is beyond what an id holds.
SCENE_API eObstacleId ObstacleId(const string& name);

}  // namespace xPather
