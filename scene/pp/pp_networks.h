#pragma once
// The scene's path networks and what the rest of the scene tells them: the
// obstacles placed and taken away, switched off and on, and the areas of
// land that changed. Each network queues what it is told and rebuilds
// later; the networks live in the scene extender "networks".
//
//     int id = xPather::xNetwork::InsertObstacle(shape, entity, xPather::ObstacleId("wall"));
//     xPather::xNetwork::DisableObstacle(shape, id, true);
//     xPather::xNetwork::RemoveObstacle(shape, id);
//     xPather::xNetwork::OnLandscapeChanged(box);
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace xPather::xNetwork {

// One obstacle in one network.
struct eObstacle {
    enum : uint8_t { eDisabled = 4 };

    xEntity::eEntity* owner = nullptr;
    // The outline's source; the caller keeps it until the obstacle goes.
    const xGeometry::eBoundingObject* shape = nullptr;
    eObstacleId obstacleClass;
    uint8_t flags = 0;

    bool Disabled() const { return (flags & eDisabled) != 0; }
};

// One path network: its obstacles by slot and the changes waiting for the
// next rebuild.
class SCENE_API eNetwork {
public:
    using eObstacles = std::vector<std::optional<eObstacle>>;

    // The obstacle's slot; slots freed by Remove are used again.
    int Insert(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId obstacleClass);
    // Frees the slot; a slot without an obstacle is left alone.
    void Remove(int slot);
    void Disable(int slot, bool disabled);
    // Queues the area for re-evaluation of its land.
    void OnLandscapeChanged(const xGeometry::eBox2& box) { changedAreas_.push_back(box); }

    // The obstacle in the slot, or null.
    const eObstacle* Obstacle(int slot) const;
    const eObstacles& Obstacles() const { return obstacles_; }
    const std::vector<xGeometry::eBox2>& ChangedAreas() const { return changedAreas_; }

private:
    eObstacles obstacles_;
    std::vector<int> freeSlots_;
    std::vector<xGeometry::eBox2> changedAreas_;
};

// The scene extender "networks": the scene's networks and the obstacle ids
// that stand for one obstacle in all of them.
class SCENE_API eNetworksExtender : public xScene::eExtender {
public:
    using eNetworks = std::vector<std::unique_ptr<eNetwork>>;

    ~eNetworksExtender() override;

    // The record registered as "networks".
    const eStaticInfo& E_StaticInfo() const override;
    // The current scene's extender, made when missing; null outside a scene.
    static eNetworksExtender* Get();

    // Adds the obstacle to every network; its id, used again once removed.
    int InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId obstacleClass);
    // Takes the obstacle out of every network and frees its id; an id
    // without an obstacle changes nothing.
    void RemoveObstacle(int id);
    // Switches the obstacle off or on in every network.
    void DisableObstacle(int id, bool disabled);
    // Queues the area in every network.
    void OnLandscapeChanged(const xGeometry::eBox2& box);

    // The obstacle's slot in the network at that index, or -1.
    int Slot(int id, size_t network) const;
    eNetworks& Networks() { return networks_; }
    const eNetworks& Networks() const { return networks_; }

private:
    // The id's row, or null when the id holds no obstacle.
    const std::vector<int>* Row(int id) const;

    eNetworks networks_;
    // By obstacle id: the slot in each network, -1 where it has none;
    // empty for an id that is free.
    std::vector<std::optional<std::vector<int>>> rows_;
    std::vector<int> freeIds_;
};

// Through the current scene's extender "networks" (made when missing).
// Outside a scene InsertObstacle answers -1 and the others do nothing.
SCENE_API int InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner,
                             const eObstacleId& obstacleClass);
// The shape is the one the obstacle was inserted with; the id decides.
SCENE_API void RemoveObstacle(const xGeometry::eBoundingObject* shape, int id);
SCENE_API void DisableObstacle(const xGeometry::eBoundingObject* shape, int id, bool disabled);
SCENE_API void OnLandscapeChanged(const xGeometry::eBoxGeneric<Vec2>& box);

}  // namespace xPather::xNetwork
