#pragma once
// The overlaps of two entities whose boundary areas touch: what the zones
// extender hands over for every entry of its contact list, once per quant.
//
//     for (const xSpatial::eCollisionPoint& point : contacts)
//         xEntity::xInternal::OverlapContact(owner, point);
#include "scene/scene_api.h"

namespace xSpatial {
struct eCollisionPoint;
}  // namespace xSpatial

namespace xEntity {

class eEntity;

namespace xInternal {

// Tests the volumes of the entity and of the contact's other entity that
// can overlap or touch, pair by pair; each intersecting volume with the
// overlap ability begins (or renews) its overlap with the other entity and
// its entity is sent NC_Overlap. A contact of side 1 whose other entity is
// quanted is left to that entity, which holds the same contact; entities
// linked together never overlap.
SCENE_LOCAL void OverlapContact(eEntity* entity, const xSpatial::eCollisionPoint& point);

}  // namespace xInternal
}  // namespace xEntity
