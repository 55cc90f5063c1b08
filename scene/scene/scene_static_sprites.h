#pragma once
// Static sprites: small short-lived marks (scorch marks, footprints, bits of
// debris) kept as plain records instead of entities, grouped by kind ("fx")
// with a limit on their number and on their age, fogged like entities and
// written into saved states. The scene extender "static_sprites" holds them.
//
//     xScene::eStaticSprites* sprites = xScene::eStaticSprites::Get();
//     const int group = sprites->AddGroup(3, 10.f);    // at most 3, 10 s each
//     sprites->AddFx("scorch", group);
//     sprites->Add("scorch", placement, owner, /*fogable=*/true, /*visible=*/true);
//     xScene::HideStaticSprites(&bound);               // under a new building
//
// Drawing through the renderer's sprite batching (and the fade that lasts as
// long as a sprite's animation), the fx list of the settings file, the
// texture variants and the fog owners come with the renderer's sprites.
#include <cstdint>
#include <map>
#include <vector>

#include "base/string.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

struct Matrix34;
namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace xScene {

class SCENE_API eStaticSprites : public eExtender {
public:
    // The sprites of one group: its live ones in a list from the oldest to
    // the newest, and its limits (0: none).
    struct eGroup {
        int32_t oldest = -1;
        int32_t newest = -1;
        int32_t count = 0;  // live, not dying
        int32_t countLimit = 0;
        float timeLimit = 0;  // seconds
    };
    // Instance flags.
    enum : uint8_t {
        F_Visible = 1,
        F_Fogable = 2,  // not yet seen through the fog
        F_Dying = 4,
    };
    // One sprite; a slot whose group is -1 is free.
    struct eInstance {
        uint32_t seed = 0;
        Vec3 position{0, 0, 0};
        uint32_t time = 0;  // quant ms: made, then the start of dying
        float angle = 0;    // radians about the vertical axis
        int32_t next = -1;  // the next newer sprite of the group
        int32_t group = -1;
        int32_t fx = -1;
        uint16_t owner = 0;  // entity id for the fog, 0 for none
        uint8_t opacity = 0;
        uint8_t flags = 0;
    };
    // The pool's first capacity and its growth.
    static constexpr size_t kFirstCapacity = 4096;
    static constexpr size_t kGrowth = 1024;

    eStaticSprites();
    ~eStaticSprites() override;

    // After the entities; written with the saved state.
    eQuantInfo QuantInfo() const override;
    eExtenderStorePlace StorePlace() const override;
    // "total/visible/dying <total>/<visible>/<dying>".
    string GetDump() const override;
    // Starts the fading of sprites past their group's age, frees the faded
    // ones and counts the pool.
    void Quant() override;
    // An "entity" block per sprite that is not free, in slot order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;

    // A new group with its limits; its index.
    int AddGroup(int32_t countLimit, float timeLimit);
    // Lists an fx in a group.
    void AddFx(const string& name, int group);
    // Adds a sprite of a listed fx at the placement; an fx not listed is
    // warned about and adds nothing (-1). The slot index otherwise.
    int Add(const string& fx, const Matrix34& placement, const xEntity::eEntity* owner, bool fogable, bool visible);
    // Clears the visible flag of every visible sprite whose position the
    // bound meets.
    void Hide(const xGeometry::eBoundingObject& bound);

    const std::vector<eInstance>& Instances() const { return instances_; }
    const std::vector<eGroup>& Groups() const { return groups_; }

    SCENE_EXTENDER_KIND(eStaticSprites);

private:
    struct eFx {
        int32_t group;
        int32_t index;  // its place in fxNames_
    };

    // A free slot, the freed ones first.
    int32_t TakeSlot();
    // Takes the group's oldest sprite out of its list and starts its fading.
    void StartDying(eGroup& group);

    std::map<string, eFx> fx_;
    strings fxNames_;
    std::vector<eGroup> groups_;
    std::vector<eInstance> instances_;
    std::vector<int32_t> free_;
    uint32_t total_ = 0, visible_ = 0, dying_ = 0;
};

// Hides the current scene's static sprites that the bound meets; nothing
// without a bound, outside a scene or when the scene has no static sprites.
SCENE_API void HideStaticSprites(const xGeometry::eBoundingObject* bound);

}  // namespace xScene
