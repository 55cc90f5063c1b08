#pragma once
// The entities whose sight lifts the fog from what they own (static
// sprites, particle effects): a thing with an owner is fogged when its
// owner is not visible to the user, and by its position once the owner is
// gone.
//
//     owners.Add(unit);
//     uint16_t owner = unit->Id();
//     if (!owners.Fogged(position, owner)) draw();   // owner 0 once unit goes
#include <cstddef>
#include <cstdint>
#include <vector>

#include "loombase/soft_link.h"
#include "scene/scene_api.h"

struct Vec3;
namespace xEntity {
class eEntity;
}

namespace xScene::xFog {

class SCENE_API eOwners {
public:
    // Appends the entity unless it is null or listed.
    void Add(xEntity::eEntity* entity);
    // The first listed entity of the id; null for 0 or none.
    xEntity::eEntity* Find(uint16_t id) const;
    // With an owner id: not visible to the user when listed, else the id
    // becomes 0. With 0: whether the point is fogged.
    bool Fogged(const Vec3& point, uint16_t& id) const;
    // Drops the links whose entities are gone, keeping the order.
    void Quant();

    size_t Size() const { return links_.size(); }

private:
    std::vector<eSoftLink<xEntity::eEntity>> links_;
};

}  // namespace xScene::xFog
