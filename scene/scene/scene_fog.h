#pragma once
// Fog of war: the scene extender "fog", which keeps the switch of the fog
// and the list of revealed areas, draws those areas into the render
// library's fog map each frame, keeps that map with saved states and tells
// what the user cannot see; and the free questions any code may ask
// whether or not a fog exists. The scene library answers neutrally
// (nothing fogged, every entity visible) except for boxes, which it tests
// against the areas; the game derives its own fog from eFog, answers by its
// rules and installs its class by setting the create function of
// eFog::static_info during its own static initialisation.
//
//     xScene::xFog::eAreaCircle sight(unit->Position(), 30.f);
//     xScene::xFog::eFog::Get()->Areas().push_back(&sight);   // revealed
//     if (xScene::FogEnabled() && !xScene::VisibleByUser(entity))
//         return;                                             // hidden by the fog
//     std::erase(xScene::xFog::eFog::Get()->Areas(), &sight); // before it goes
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "scene/scene/scene_extender.h"

struct Vec3;
namespace xEntity {
class eEntity;
}

namespace xScene::xFog {

class eArea;

class SCENE_API eFog : public eExtender {
public:
    // Disabled; the render fog map covers the world's rectangle.
    eFog();
    ~eFog() override;

    // After the entities' quant; stored with every place.
    eQuantInfo QuantInfo() const override;
    eExtenderStorePlace StorePlace() const override;
    // While enabled: every area (in the view, with in-view-only) drawn into
    // the fog map, and the debug circles with "v_fogAreas".
    void Paint() override;
    // Mission: the switch. State: the fog map beside the state file when
    // enabled, then the switch. Map: nothing.
    void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const override;
    // The switch when the block holds one; with a state, the fog map too.
    void LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place) override;
    // 13059 clears the fog map.
    void HandleEvent(eEvent& event) override;

    // Whether the fog is on; off in a new extender.
    bool Enabled() const { return enabled_ != 0; }
    // Stores a changed value and tells OnEnabled.
    void Enabled(bool on);
    // Whether only the areas meeting the camera's view are drawn.
    bool InViewOnly() const { return inViewOnly_ != 0; }
    void InViewOnly(bool on) { inViewOnly_ = on ? 1 : 0; }
    // The revealed areas, not owned: their creators add and remove them.
    std::vector<eArea*>& Areas() { return areas_; }
    const std::vector<eArea*>& Areas() const { return areas_; }

    // Told of every change of the switch; passes it to the render fog.
    virtual void OnEnabled();
    // Whether the position lies under the fog; nowhere in the base.
    virtual bool PositionFogged(const Vec3& position) const;
    // While the scene is ready: not fogged when an area holds the centre
    // of the box's sphere; fogged otherwise.
    virtual bool BoxFogged(const xGeometry::eBox3& box) const;
    // Whether the entity is drawn fogged; no entity in the base.
    virtual bool UsingFog(const xEntity::eEntity* entity) const;
    // Whether the entity is subject to the fog; no entity in the base.
    virtual bool Fogable(const xEntity::eEntity* entity) const;
    // Whether the user may see the entity; every entity in the base.
    virtual bool Visible(const xEntity::eEntity* entity) const;

    // The kind's record; a later library may set its create function to
    // make its own fog.
    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static eFog* Get() { return static_cast<eFog*>(SE_Get(static_info)); }
    static eFog* SE_Find() { return static_cast<eFog*>(eExtender::SE_Find(static_info.id)); }
    static eStaticInfo static_info;

private:
    std::vector<eArea*> areas_;
    uint8_t enabled_ = 0;
    uint8_t inViewOnly_ = 0;
};

}  // namespace xScene::xFog

namespace xScene {

// Whether the current scene's fog is on; false without a fog.
SCENE_API bool FogEnabled();
// On: the fog (made when missing) enabled; off: an existing fog disabled.
SCENE_API void FogEnable(bool on);
// Whether the point or box lies under the fog; false without a fog.
SCENE_API bool Fogged(const Vec3& position);
SCENE_API bool Fogged(const xGeometry::eBox3& box);
// Whether the user may see the entity: false for null, true without a fog.
SCENE_API bool VisibleByUser(const xEntity::eEntity* entity);
// Whether the entity is drawn fogged: false for null or without a fog.
SCENE_API bool UsingFog(const xEntity::eEntity* entity);
// Whether the entity is subject to the fog: false for null or without a fog.
SCENE_API bool Fogable(const xEntity::eEntity* entity);

}  // namespace xScene
