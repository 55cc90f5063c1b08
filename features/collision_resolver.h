#pragma once
// The scene's collision resolver ("collision_resolver"): one track per
// moving entity, the danger zones entities keep out of, and the answer to a
// move order about to move on: proceed, or give way.
//
//     auto* resolver = xPather::xCollision::eResolver::Get();   // made on first use
//     resolver->Insert(track);
//     if (resolver->GetOrder(entity) == xPather::xCollision::O_GiveWay) ...
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/collision_track.h"
#include "features/features_api.h"
#include "scene/scene/scene_extender.h"

namespace xPather::xCollision {

class eCollisionIndex;

class FEATURES_API eResolver : public xScene::eExtender {
public:
    using eTracks = std::map<uint32_t, eTrack>;
    using eZones = std::vector<eDangerZone>;

    eResolver();
    ~eResolver() override;

    // Draws the tracks and zones while "v_pathCollision" is on.
    void Paint() override;

    // Replaces the entity's track with a copy, its bounds computed.
    void Insert(const eTrack& track);
    // Forgets the entity's track, if any.
    void Remove(const xEntity::eEntity* entity);
    // The entity's track, or null.
    const eTrack* GetTrack(const xEntity::eEntity* entity) const;
    // Looks the track up; changes nothing.
    void Refresh(const xEntity::eEntity* entity) const;
    // Appends the zone, or takes its radius for the zone of the same pair.
    void InsertZone(const eDangerZone& zone);
    // Forgets every zone about the entity.
    void RemoveZone(const xEntity::eEntity* entity);
    // Whether the entity may move on or must give way.
    eOrder GetOrder(const xEntity::eEntity* entity) const;

    // The first contact of the two tracks from now, in windows of the
    // smaller step every 0.2 s; false when either track ends first.
    static bool GetCollision(const eTrack& a, const eTrack& b, uint32_t& when);
    // Each track near this one that it meets, with when.
    void GetCollisions(const eTrack& track, std::vector<eCollider>& colliders) const;

    const eTracks& Tracks() const { return tracks_; }
    const eZones& DangerZones() const { return zones_; }

    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static eResolver* Get() { return static_cast<eResolver*>(SE_Get(static_info)); }
    static eResolver* SE_Find() { return static_cast<eResolver*>(xScene::eExtender::SE_Find(static_info.id)); }
    static const eStaticInfo& static_info;

private:
    // Whether the track heads into one of the zones kept from its entity.
    bool EntersZone(const eTrack& track) const;

    template <class F>
    void WalkCollisions(const eTrack& track, F&& contact) const;

    eTracks tracks_;
    // The tracks' rectangles, so that a query looks only at the near ones.
    std::unique_ptr<eCollisionIndex> index_;
    eZones zones_;
};

}  // namespace xPather::xCollision
