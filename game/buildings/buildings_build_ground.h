#pragma once
// The build ground ("buildground"): on the invisible dummy a building
// spawns beside itself, it flattens the land under the dummy's build area
// to the dummy's height and blends the land around it, puts the entities
// nearby on the new ground, clears the grass there and tells the scene
// (7000328) when it is done. The dummy's own zones extender keeps (and
// stores) the area.
//
//     auto* ground = static_cast<Game::BuildGround*>(dummy->ExtenderCreate("buildground"));
//     ground->Apply();
#include <cstdint>

#include "game/game_api.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace xGeometry {
class eBoundingObject;
}

namespace Game {

enum : uint32_t {
    // Data: the dummy (xEntity::eEntityEventData).
    EVENT_BUILD_GROUND_DONE = 7000328,
};

class GAME_API BuildGround : public xEntity::eExtender {
public:
    // "vhGrassRemoveAreaScale": how far around the area (times its size)
    // grass thins out; "vhGrassRemoveProb": the odds, in 200, that a cell
    // at the area's edge loses it.
    static float grassRemoveAreaScale;
    static float grassRemoveProb;

    ~BuildGround() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "buildground"; }
    const char* FullName() const override { return "buildground"; }
    eResource* NewObject(unsigned long) const override { return new BuildGround; }
    // Applies itself when its entity spawns.
    void OnNotify(xEntity::eNotify& notify) override;
    // The base's keys, and "fictive" when the owner has its area; loading
    // takes "fictive" and leaves the rest to the base.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The land work under the owner's "build_area" (none without one),
    // then 7000328 with the owner.
    void Apply();
    // Clears the grass inside the area's box, and around it at random
    // (from the free generator) the more the nearer; nothing for null or
    // without grass.
    static void RemoveGrass(const xGeometry::eBoundingObject* area);
};

// Spawns the invisible "vhdummy" at the owner's position, direction,
// manager and scale, gives it the owner's build area in zones of its own
// (obstacles off) when the owner has one, and applies a build ground on it.
// Null when the dummy cannot be spawned.
GAME_API xEntity::eEntity* SpawnGroundDummy(xEntity::eEntity* owner);

}  // namespace Game
