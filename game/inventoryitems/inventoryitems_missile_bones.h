#pragma once
// The bones a ranged action's missiles start from: a building's loopholes
// of the levels it has built, or a unit's one "p_missile" bone, ordered so
// that the bone lying most nearly on the line from the actor to the target
// comes first.
//
//     Game::UnitActions::MissileBones bones;
//     Game::UnitActions::CollectMissileBones(tower, bones);         // "p_missile_l0", "p_missile_l1", ...
//     Game::UnitActions::SortMissileBones(bones, target->Position(), tower->Position());
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "geometry/vec3.h"

namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

using MissileBones = StackArray<xBone::eBone*, 16>;

// Empties the list, then: for a building, the bones of its tree (depth
// first, children in order, at most 16) whose name holds "p_missile" and
// whose level mark fits its upgrade level; for any other actor its bone
// "p_missile", when it has one.
GAME_API void CollectMissileBones(const xEntity::eEntity* actor, MissileBones& bones);
// The building's part of it over a bone tree: a mark fits when it is at
// most the level, or below it while the building is under construction.
GAME_API void CollectLevelledMissileBones(xBone::eBone* root, int level, bool underConstruction,
                                          MissileBones& bones);
// The digit after the first "_l" of the name; 0 without one.
GAME_API int MissileBoneLevel(const string& name);

// The order of bones for a shot from the actor at the target: a bone at P
// is the fitter the more the ground directions actor → P and P → target agree.
class GAME_API MissileBoneOrder {
public:
    MissileBoneOrder(const Vec3& target, const Vec3& actor) : target_(target), actor_(actor) {}
    // u·v of the two unit directions over the ground plane; a direction
    // without length counts as straight up.
    float Fitness(const Vec3& bone) const;
    // Whether a is fitter than b.
    bool operator()(const xBone::eBone* a, const xBone::eBone* b) const;

private:
    Vec3 target_;
    Vec3 actor_;
};

// Sorts the bones fittest first; bones of equal fitness keep their order.
GAME_API void SortMissileBones(MissileBones& bones, const Vec3& target, const Vec3& actor);

}  // namespace Game::UnitActions
