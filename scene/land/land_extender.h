#pragma once
// The land: the scene extender "land", stored with the map ahead of the
// entities. It owns the terrain's entity (a big mesh shown through a
// big-poly view), two heightmaps and the list of patches applied to them.
// The original heightmap is the scene's ".heightmap" as read; the working
// one, which every query reads, is the original stamped in at the land
// entity's placement with every included patch on top.
//
//     xScene::xLand::eLand* land = xScene::xLand::eLand::Get();   // made on demand
//     land->Create(false);               // from "/set/landscape/startup/land.set"
//     land->Include(&patch);             // the patch writes; water is retyped
//     land->Exclude(&patch);             // the ground under it is rebuilt
//     float z = xScene::LandAltitude(Vec2(x, y));
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xBigMesh {
class eBigMesh;
class eBigPolyView;
}  // namespace xBigMesh
namespace xEntity {
class eEntity;
}

namespace xScene::xLand {

class eHeightmap;
class ePatch;

class SCENE_API eLand : public eExtender {
public:
    using eBox2 = xGeometry::eBoxGeneric<Vec2>;

    // The resource of the original heightmap, relative to the scene's
    // folder.
    static const char* const file_name;

    // Empty; marks the scene as having land and listens for the scene's
    // Init (13060) and game mode (13085).
    eLand();
    eLand(const eLand&) = delete;
    eLand& operator=(const eLand&) = delete;
    // Lets the heightmaps go and the patches be; the mark is cleared.
    ~eLand() override;

    // Builds the land from the start-up settings: the land entity, its
    // big-poly view and mesh, the original heightmap read from file_name
    // and stamped into the working one. Unless keepPath, file_name resolves
    // in the current scene's folder for the time of the call.
    void Create(bool keepPath);

    // The land's block of the map: "entity" and "water_altitude"; a land
    // never made writes nothing into it.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override { LoadLocal(item); }
    // Creates the land on the first key; other keys are left to the caller.
    // The first "entity" block gives the scene the land entity, every later
    // one (of this file or a later one) completes that entity.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void StoreLocal(xIo::xSdl::eWriter& writer, const eLand* other) const;
    // The map, ahead of the entities.
    eExtenderStorePlace StorePlace() const override;
    void HandleEvent(eEvent& event) override;

    // Appends the patch and lets it write; water nodes under it are retyped
    // by their new depth. A patch that writes nothing stays listed.
    void Include(ePatch* patch);
    // Takes the patch out and rebuilds the ground under its bound.
    void Exclude(ePatch* patch);
    // The working heightmap inside box made again: emptied, the original
    // stamped in, every patch whose bound touches box applied in order.
    void UpdateHeightmap(const eBox2& box);
    // The whole working heightmap made again, the patches in their order.
    void Rebuild();
    // The rectangle the working heightmap covers.
    void UpdateBoundary();
    // Widens the perspective camera's height range to the land's.
    void UpdateCameraByHeightmap();

    eHeightmap* WorkingHeightmap() const { return heightmap_; }
    eHeightmap* OriginalHeightmap() const { return originalHeightmap_; }
    const eBox2& Boundary() const { return boundary_; }
    xEntity::eEntity* Entity() const { return entity_; }
    xBigMesh::eBigPolyView* View() const { return view_; }
    xBigMesh::eBigMesh* Mesh() const { return mesh_; }
    float WaterAltitude() const { return waterAltitude_; }
    void WaterAltitude(float altitude)
    {
        waterAltitude_ = altitude;
        GroundChanged();
    }
    bool Patched() const { return !patches_.empty(); }
    const std::vector<ePatch*>& Patches() const { return patches_; }
    int32_t Serial() const { return serial_; }

    SCENE_EXTENDER_KIND(eLand);

protected:
    // The original heightmap stamped into the working one at the land
    // entity's placement, within box when given.
    void ApplyOriginalHeightmap(const eBox2* box);

private:
    // A further entity block read into the land entity the scene has; its
    // ids stay those the scene registered.
    void CompleteEntity(xIo::xSdl::eReader& reader);
    // Water nodes of the rectangle take the water type of their altitude.
    void RetypeWater(const eBox2& box);

    eHeightmap* heightmap_ = nullptr;
    eHeightmap* originalHeightmap_ = nullptr;
    eBox2 boundary_{Vec2(0, 0), Vec2(0, 0)};
    float waterAltitude_ = 0;
    std::vector<ePatch*> patches_;
    xEntity::eEntity* entity_ = nullptr;
    xBigMesh::eBigPolyView* view_ = nullptr;
    xBigMesh::eBigMesh* mesh_ = nullptr;
    int32_t serial_ = 0;
    // The land entity is the land's until a scene takes it into its list.
    bool ownsEntity_ = false;
};

// The best ground altitude there is; LandAltitude unless another was
// installed (null puts LandAltitude back).
using ePrecisedAltitude = float (*)(const Vec2& p);
SCENE_API ePrecisedAltitude PrecisedAltitude();
SCENE_API void PrecisedAltitude(ePrecisedAltitude altitude);

}  // namespace xScene::xLand
