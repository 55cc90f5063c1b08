#pragma once
// The scene extender "clippers": the map's named clippers, the one each
// player uses, and the common clipper that covers them all. The render haze
// follows the local user's clipper.
//
//     xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
//     clippers->Set(eTag("north"), ePlayerId(2));
//     xScene::Clipper(entity).Clipped(position, 0);
//     float fade = xScene::WorldBoundOpacity(position);
#include <array>

#include "geometry/box.h"
#include "rix/vector_templates.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene/scene_clipper.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

using xEntity::ePlayerId;

class SCENE_API eClipperManager : public eExtender, public xRix::eNamedVector<eClipperItem> {
public:
    static constexpr int kPlayers = 18;

    // A first clipper "[auto]" of 10 x 10, used by every player.
    eClipperManager();
    ~eClipperManager() override;

    // Map, mission and state.
    eExtenderStorePlace StorePlace() const override;
    xRix::eServer* RIX_Server() override;
    // The map: every item with its rectangles; the mission: at most the
    // name of the clipper every player uses.
    void LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const override;
    void HandleEvent(eEvent& event) override;

    const eClipper& GetCommon() const { return common_; }
    // The common clipper for 255, else the player's.
    const eClipper& Get(ePlayerId player) const;
    // The common clipper for a null entity or one of player 255, else its
    // player's.
    const eClipper& Get(const xEntity::eEntity* entity) const;
    // Puts the first item of the name (the first item when none has it)
    // into the player's slot, or every slot for 255.
    void Set(const eTag& name, ePlayerId player);
    // The common clipper grows to cover every item.
    void Update();

    // The named vector.
    void Item_Info(const xRix::eServer* item, xRix::eVectorItemInfo& info) const override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    xRix::eServer* Item_New(const string& name) override;
    // "Set camera by world", "Set pather by world", "Set haze by world".
    void Item_OnMenu(xRix::eServer* item) override;
    const char* CopyPasteSignature() const override;

    SCENE_EXTENDER_KIND(eClipperManager);

private:
    eClipperItem* First() const;
    void UpdateUserHaze() const;

    eClipper common_;
    std::array<eClipperItem*, kPlayers> slots_{};
};

// The entity's clipper; the common one for null or player 255.
SCENE_API const eClipper& Clipper(const xEntity::eEntity* entity);
// The user's clipper; the common one while there is no user.
SCENE_API const eClipper& ClipperUser();
SCENE_API const eClipper& ClipperCommon();
// 1 inside the user's haze rectangle farther than the boundary distance
// from its edges, falling to 0 at them; 1 everywhere while the haze or its
// bound is off.
SCENE_API float WorldBoundOpacity(const Vec3& point);
// Whether the box reaches into the fade zone of the user's haze rectangle.
SCENE_API bool TouchesWorldBound(const xGeometry::eBox3& box);
// The same for the haze rectangle of the clipper, for callers testing many
// boxes.
SCENE_API bool TouchesWorldBound(const xGeometry::eBox3& box, const eClipper& clipper);

}  // namespace xScene
