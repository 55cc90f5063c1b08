#pragma once
// The entities that stand on ground a land patch is about to change, each
// with its placement relative to the ground, so that they can be put back
// on the new ground afterwards (Update, also run by the destructor).
//
//     xEntity::eAffectedEntities affected(&area);   // visible entities over the area
//     land->Include(&patch);
//     affected.Update();                             // each placed again
#include <vector>

#include "geometry/matrix34.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xEntity {

class eEntity;

class SCENE_API eAffectedEntities {
public:
    eAffectedEntities() = default;
    // Every visible entity of the scene whose view volume's ground
    // rectangle meets bound.
    explicit eAffectedEntities(const xGeometry::eBoundingObject* bound);
    eAffectedEntities(const eAffectedEntities&) = default;
    eAffectedEntities& operator=(const eAffectedEntities&) = default;
    // Runs Update.
    ~eAffectedEntities();

    // Lists the entity with its placement relative to the ground; an entity
    // with a land patch of its own, or linked to another, is left out.
    void Add(eEntity* entity);
    // Places every listed entity again on the ground under it, unless an
    // update is running already; then empties the lists.
    void Update();
    // Forgets the entities (their placements stay until Update).
    void ClearEntities() { entities_.clear(); }

    const std::vector<eEntity*>& Entities() const { return entities_; }
    const std::vector<Matrix34>& Placements() const { return placements_; }

private:
    std::vector<eEntity*> entities_;
    std::vector<Matrix34> placements_;
};

}  // namespace xEntity
