#pragma once
// The local entity ids: the ids of entities that live on this machine only
// (an editor's marker and the like). They come from the top of the id space
// downward, while the scene's synchronised entity ids come from the bottom,
// and never pass through the synchronised registry: taking or freeing one
// leaves every other participant's ids as they are.
//
//     xEntity::eLocalIds ids;
//     const xEntity::eEntityId marker = ids.Take();   // 65534, then 65533, ...
//     ids.Free(marker);                                // free again at once
#include <cstdint>
#include <vector>

#include "scene/entity/entity_ids.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eLocalIds {
public:
    // The highest local id; the range runs kCapacity ids down from it.
    static constexpr uint16_t kFirst = 65534;
    static constexpr uint16_t kCapacity = 1024;

    // The highest free local id; none when all are taken.
    eEntityId Take();
    // The id is free again; nothing for an id outside the range or free.
    void Free(eEntityId id);
    // Whether the id lies in the local range (taken or not).
    static bool InRange(eEntityId id);
    bool InUse(eEntityId id) const;
    int UsedCount() const { return used_; }

private:
    // Taken flags by distance from kFirst; grown as ids are taken.
    std::vector<bool> taken_;
    int used_ = 0;
};

}  // namespace xEntity
