#pragma once
// A moving chassis' collision track: where its entity will be over the next
// seconds, a point every step from the time it was made, with the reach of
// its obstacle behind and ahead.
//
//     xPather::xCollision::eTrack track(entity, 0.5f, false);
//     track.points = {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0)};
//     xPather::xCollision::eResolver::Get()->Insert(track);
#include <cstdint>
#include <vector>

#include "features/features_api.h"
#include "geometry/segment.h"
#include "geometry/vec2.h"

namespace xEntity {
class eEntity;
class eChassis;
}  // namespace xEntity

namespace xPather::xCollision {

class FEATURES_API eTrack {
public:
    eTrack() = default;
    // Now, with the entity's pather priority and radius, its chassis and
    // the reach of its obstacle zone; no points yet.
    eTrack(xEntity::eEntity* entity, const float& step, bool standing);

    // The position at the quant time: the entity's own before the start;
    // false where the track does not reach.
    bool GetPosition(uint32_t tick, Vec2& out) const;
    // Lengthens the segment by back before its start and front after its end.
    void ExpandSegment(xGeometry::eSegmentGeneric<Vec2>& segment) const;

    xEntity::eEntity* entity = nullptr;
    int32_t priority = 0;
    uint32_t start = 0;
    float step = 0;
    std::vector<Vec2> points;
    bool standing = false;
    xEntity::eChassis* chassis = nullptr;
    float radius = 0;
    float back = 0;
    float front = 0;
    Vec2 boundsMin{0, 0};
    Vec2 boundsMax{0, 0};
};

// Keeps the target entity out of the radius about the source entity.
struct eDangerZone {
    xEntity::eEntity* source = nullptr;
    xEntity::eEntity* target = nullptr;
    float radius = 0;
};

// A predicted contact with another track, and when.
struct eCollider {
    const eTrack* track = nullptr;
    uint32_t when = 0;
};

// What the resolver tells a moving entity.
enum eOrder : int32_t { O_Proceed = 0, O_GiveWay = 1 };

}  // namespace xPather::xCollision
