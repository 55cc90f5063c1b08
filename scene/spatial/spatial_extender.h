#pragma once
// The scene's two spatial storages, held by the scene extender
// "spatial.storages" (made with every scene), and the queries of the main
// storage that any code may make. Both storages are prepared over the
// world's bounds when the scene begins (and again when its initialisation
// begins, the map's bounds known), emptied when it is destroyed; the main
// storage is collided each quant, before the entities.
//
//     for (const xSpatial::eArea* area : xSpatial::_IntersectMain(&circle, 1, self))
//         if (area->Owner()) ...                      // each call has its own list
//     for (xEntity::eEntity* entity : xSpatial::IntersectMain(&sphere, 2, nullptr)) ...
#include <cstdint>
#include <vector>

#include "scene/scene/scene_extender.h"
#include "scene/spatial/spatial_storage.h"

namespace xSpatial {

class SCENE_API eSpatialExtender : public xScene::eExtender {
public:
    // Hears the scene's initialisation and destruction.
    eSpatialExtender();
    ~eSpatialExtender() override;

    // Both storages over the common clipper's world rectangle, capacity 2000.
    void Init() override;
    // Collides the main storage; the path storage is never collided.
    void Quant() override;
    // Before the entities, after every other kind of that order.
    eQuantInfo QuantInfo() const override;
    // 13060 prepares both storages again, 13059 empties them.
    void HandleEvent(eEvent& event) override;

    eStorage& Main() { return main_; }
    eStorage& Path() { return path_; }

    SCENE_EXTENDER_KIND(eSpatialExtender);

private:
    void CreateStorages();

    eStorage main_{eStorage::SC_Main};
    eStorage path_{eStorage::SC_Path};
};

// The current scene's main storage and path-obstacle storage; null outside
// a scene.
SCENE_API eStorage* MainStorage();
SCENE_API eStorage* PathStorage();

// The active areas of the main storage whose kind meets mask and whose
// shapes meet bound, leaving out those that exclude owns (null leaves out
// none). Empty for a null bound and outside a scene.
SCENE_API std::vector<const eArea*> _IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                                   const xEntity::eEntity* exclude);
// The owners of those areas, each once, in the order of their first area.
SCENE_API std::vector<xEntity::eEntity*> IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                                       const xEntity::eEntity* exclude);

}  // namespace xSpatial
