#pragma once
// The scene's path networks, held by the scene extender "networks": built
// when the scene's initialisation is done (13061), one per network name the
// profiles use, in name order; discarded with the scene (13059); never
// stored. The obstacle calls reach every network and queue the rebuilds.
//
//     int id = xPather::xNetwork::InsertObstacle(shape, entity, xPather::ObstacleId("wall"));
//     xPather::xNetwork::DisableObstacle(shape, id, true);
//     xPather::xNetwork::RemoveObstacle(shape, id);
//     xPather::xNetwork::OnLandscapeChanged(box);
#include <memory>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_network_mapper.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xPather::xNetwork {

class SCENE_API eNetworksExtender : public xScene::eExtender {
public:
    using eNetworks = std::vector<std::unique_ptr<eNetwork>>;

    // Hears the end of the scene's initialisation and its destruction.
    eNetworksExtender();
    ~eNetworksExtender() override;

    // The record registered as "networks".
    const eStaticInfo& E_StaticInfo() const override;
    // The current scene's extender, made when missing; null outside a scene.
    static eNetworksExtender* Get();
    void Paint() override {}
    // 13061 builds every network, 13059 discards them.
    void HandleEvent(eEvent& event) override;

    // Without a heightmap nothing; else one network per sorted name.
    void BuildNetworks();
    // The obstacle map cleared, every network deleted.
    void Discard();

    // Adds the obstacle to every network; its id, used again once removed.
    int InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId obstacleClass);
    // Takes the obstacle out of every network and frees its id; an id
    // without an obstacle changes nothing.
    void RemoveObstacle(int id);
    // Switches the obstacle off or on in every network, costs at once.
    void DisableObstacle(int id, bool disabled);
    // Queues the area in every network.
    void OnLandscapeChanged(const xGeometry::eBox2& box);

    // The obstacle's slot in the network at that index, or -1.
    int Slot(int id, size_t network) const;
    eNetworks& Networks() { return networks_; }
    const eNetworks& Networks() const { return networks_; }
    eObstacleMap& Map() { return map_; }

    // "dbg_pnetDump": the dump files of the network at that index.
    void Dump(int index) const;

private:
    // The row of an id in use, or null.
    int* UsedRow(int id);
    // Reports the outlines that came clockwise.
    void ReportOrder();
    // The zone obstacles of the path storage within the network's bounds.
    void ZoneObstacles(eNetwork& network);

    eNetworks networks_;
    eObstacleMap map_;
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
