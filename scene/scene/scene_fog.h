#pragma once
// Fog of war: the scene extender "fog", which tells what the user cannot
// see, and the free questions any code may ask whether or not a fog exists.
// The scene library answers neutrally (nothing fogged, every entity
// visible); the game derives its own fog from eFog and answers by its rules.
//
//     if (xScene::FogEnabled() && !xScene::VisibleByUser(entity))
//         return;                                  // hidden by the fog
//     if (xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find())
//         hidden = fog->PositionFogged(position);
#include <cstdint>

#include "scene/scene/scene_extender.h"

struct Vec3;
namespace xEntity {
class eEntity;
}

namespace xScene::xFog {

class SCENE_API eFog : public eExtender {
public:
    ~eFog() override;

    // After the entities' quant; stored with every place.
    eQuantInfo QuantInfo() const override;
    eExtenderStorePlace StorePlace() const override;

    // Whether the fog is on; off in a new extender.
    bool Enabled() const { return enabled_ != 0; }
    // Stores a changed value and tells OnEnabled.
    void Enabled(bool on);

    // Told of every change of the switch.
    virtual void OnEnabled();
    // Whether the position lies under the fog; nowhere in the base.
    virtual bool PositionFogged(const Vec3& position) const;
    // Whether the entity is drawn fogged; no entity in the base.
    virtual bool UsingFog(const xEntity::eEntity* entity) const;
    // Whether the entity is subject to the fog; no entity in the base.
    virtual bool Fogable(const xEntity::eEntity* entity) const;
    // Whether the user may see the entity; every entity in the base.
    virtual bool Visible(const xEntity::eEntity* entity) const;

    SCENE_EXTENDER_KIND(eFog);

private:
    uint8_t enabled_ = 0;
};

// A region that the fog reveals. Its creator adds it to the fog's areas and
// takes it out before destroying it; the owner is the creator's to keep.
class SCENE_API eArea {
public:
    virtual ~eArea();

    void* Owner() const { return owner_; }
    void Owner(void* owner) { owner_ = owner; }

private:
    void* owner_ = nullptr;
};

}  // namespace xScene::xFog

namespace xScene {

// Whether the current scene's fog is on; false without a fog.
SCENE_API bool FogEnabled();
// Whether the user may see the entity: false for null, true without a fog.
SCENE_API bool VisibleByUser(const xEntity::eEntity* entity);
// Whether the entity is drawn fogged: false for null or without a fog.
SCENE_API bool UsingFog(const xEntity::eEntity* entity);
// Whether the entity is subject to the fog: false for null or without a fog.
SCENE_API bool Fogable(const xEntity::eEntity* entity);

}  // namespace xScene
