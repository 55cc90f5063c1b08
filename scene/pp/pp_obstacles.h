#pragma once
// Obstacle classes: each a name and a 16-bit set of obstacle flags, kept in
// the global module of the "scene" group and read from "/set/obstacles.set"
// when the module is made; a class id is the class's index.
//
//     xPather::eObstacleId wall = xPather::ObstacleId("wall");   // 255: none
//     if (xPather::ObstacleDescriptor(wall).flags.Flag(xPather::OF_DAMAGE)) ...
//
// The file holds one item a class: its name, an optional "clear", then flag
// names, each set, or cleared when "-" goes before it (or begins it):
//
//     {wall "damage"}
//     {hedge clear "damage" "-" "damage" "-thorns"}
#include <cstdint>
#include <vector>

#include "base/flexible_flags.h"
#include "base/global_module.h"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/object_id.h"
#include "scene/scene_api.h"

namespace xPather {

struct FFS_OBSTACLEFLAGS;
// The obstacle flags, 16 of them at most, registered by name.
using eObstacleFlags = xFlexibleFlags::eFlexibleFlags<FFS_OBSTACLEFLAGS, xFlexibleFlags::eSolidStorage<uint16_t, int>>;
// An obstacle class: the index of its descriptor, 255 for none.
using eObstacleId = eObjectId<unsigned char, 255, 0>;

// The flag "damage", the first registered (scene/library.cpp).
SCENE_API extern const int OF_DAMAGE;

}  // namespace xPather

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xPather::eObstacleFlags);

namespace xPather {

struct eObstacleDescriptor {
    string name;
    eObstacleFlags flags;
};

// The obstacle classes in table order.
class SCENE_API eObstacleDescriptors : public eGlobalModule {
public:
    using eDescriptors = std::vector<eObstacleDescriptor>;

    // Reads "/set/obstacles.set" when it exists; without it the table is
    // empty.
    void GM_Create() override;
    // Appends the classes of the reader's items, in their order.
    void Load(xIo::xSdl::eReader& reader);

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
// The class's descriptor; for none, or an id beyond the table, a descriptor
// without name and flags.
SCENE_API const eObstacleDescriptor& ObstacleDescriptor(const eObstacleId& id);

// Reads a flag list into flags: an optional identifier "clear" (which
// empties them; another identifier is the reader's format error), then
// strings, each a flag name that sets its flag, or "-" followed by a name,
// or "-name", that clears it. A name not yet known is registered.
SCENE_API void LoadObstacleFlags(xIo::xSdl::eReader& reader, eObstacleFlags& flags);

}  // namespace xPather
