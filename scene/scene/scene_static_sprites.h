#pragma once
// Static sprites: small short-lived marks (scorch marks, footprints, bits of
// debris) kept as plain records instead of entities, grouped by kind ("fx",
// an entity prototype with a sprite view listed in "/set/fxmanager.set")
// with a limit on their number and on their age, fading out through their
// sprite's animation, fogged like entities, drawn through the renderer's
// sprite batching and written into saved states. The scene extender
// "static_sprites" holds them and, through its special spawner, takes the
// scene's spawning of their prototypes.
//
//     {group {countlimit 3} {timelimit 10} {fx "scorch"} {fx "crater"}}
//
//     xScene::AddStaticSprite(unit, "scorch", placement, /*fogable=*/true, /*visible=*/true);
//     xScene::HideStaticSprites(&bound);               // under a new building
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "geometry/vec3.h"
#include "io/name.h"
#include "loombase/tag.h"
#include "render/sprite/sprite_batch.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene/scene_fog_owners.h"
#include "scene/scene/scene_state.h"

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
        int32_t descriptor = -1;
        uint16_t owner = 0;  // entity id for the fog, 0 for none
        uint8_t opacity = 0;
        uint8_t flags = 0;
    };
    // How one fx is drawn on one land type: a batch of its sprite.
    class SCENE_API eSpriteDesc : public xRender::xSprite::eBatch {
    public:
        // Takes the sprite's reference.
        eSpriteDesc(xRender::xSprite::eSprite* sprite, const xRender::eLayerId& layer);
        eSpriteDesc(const eSpriteDesc&) = delete;
        eSpriteDesc& operator=(const eSpriteDesc&) = delete;
        // The instance's four vertices at the batch buffer: animated at its
        // time with its seed, faded by its opacity, placed and turned.
        void Add(const void* item) const override;

        eTag landType;  // empty for the default descriptor
        int32_t baseIndex = 0;
        bool grounded = false;
    };
    // A saved sprite waiting for the scene's content.
    struct ePending {
        string fx;
        uint16_t owner = 0;
        Vec3 position{0, 0, 0};
        float angle = 0;
        bool fogable = false;
        bool visible = true;
    };
    // The pool's first capacity and its growth.
    static constexpr size_t kFirstCapacity = 4096;
    static constexpr size_t kGrowth = 1024;

    // Reads "/set/fxmanager.set" when there is one; listens for 13061.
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
    // Hands every visible sprite in view and not fogged to its batch.
    void Paint() override;
    // An "entity" block per sprite that is not free, in slot order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // "group" blocks of the settings file, "entity" blocks of a state.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // 13061: the pending sprites added.
    void HandleEvent(eEvent& event) override;
    // A visible sprite of the prototype's raw id name.
    void Spawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* owner, bool fogable);
    // The scene's manager type for the fx prototypes; 0 (none) when the set
    // lives without a scene, as in a bare extender collection.
    eManagerType Type() const;

    // A new group with its limits; its index.
    int AddGroup(int32_t countLimit, float timeLimit);
    // Lists the fx of the prototype loaded by name in the group; a
    // prototype that cannot be loaded is an error and lists nothing.
    void RegisterFx(const string& name, int group);
    // Lists the fx of the prototype in the group: its default descriptor
    // and one per texture variant. A prototype without a sprite view is an
    // error and lists nothing.
    void RegisterFx(const string& name, int group, xEntity::eEntity& prototype);
    // Adds a sprite of a listed fx at the placement; an fx not listed is
    // warned about and adds nothing (-1). The slot index otherwise.
    int Add(const string& fx, const Matrix34& placement, xEntity::eEntity* owner, bool fogable, bool visible);
    // Clears the visible flag of every visible sprite whose position the
    // bound meets.
    void Hide(const xGeometry::eBoundingObject& bound);

    const std::vector<eInstance>& Instances() const { return instances_; }
    const std::vector<eGroup>& Groups() const { return groups_; }
    const std::vector<std::unique_ptr<eSpriteDesc>>& Descriptors() const { return descriptors_; }
    const std::vector<ePending>& Pending() const { return pending_; }

    SCENE_EXTENDER_KIND(eStaticSprites);

private:
    struct eFx {
        int32_t group;
        int32_t first;  // the index of its default descriptor
    };

    // A free slot, the freed ones first.
    int32_t TakeSlot();
    // Takes the group's oldest sprite out of its list and starts its fading.
    void StartDying(eGroup& group);
    void LoadGroup(xIo::xSdl::eReader& reader);
    void LoadEntity(xIo::xSdl::eReaderIterator& item);
    // The fx's descriptor for the land type under the point.
    int32_t DescriptorAt(const eFx& fx, const Vec3& position) const;

    std::map<string, eFx> fx_;
    std::vector<std::unique_ptr<eSpriteDesc>> descriptors_;
    std::vector<eGroup> groups_;
    std::vector<eInstance> instances_;
    std::vector<int32_t> free_;
    uint32_t total_ = 0, visible_ = 0, dying_ = 0;
    std::vector<ePending> pending_;
    xFog::eOwners fogOwners_;
    // The scene's special spawner that hands the prototypes to this set;
    // none without a scene.
    class eSpawner;
    std::unique_ptr<eSpawner> spawner_;
};

// Adds a static sprite to the current scene's set (made on first use);
// nothing outside a scene.
SCENE_API void AddStaticSprite(xEntity::eEntity* owner, const xIo::eName<xIo::eResourceNameTag>& fx,
                               const Matrix34& transform, bool fogable, bool visible);
// Hides the current scene's static sprites that the bound meets; nothing
// without a bound, outside a scene or when the scene has no static sprites.
SCENE_API void HideStaticSprites(const xGeometry::eBoundingObject* bound);

}  // namespace xScene
