// Finding and ordering the bones a ranged action's missiles start from.
#include "game/inventoryitems/inventoryitems_missile_bones.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"

namespace Game::UnitActions {
namespace {

// A ground direction this short has no direction.
constexpr float kLeastLength2 = 1e-10f;

// A direction as a unit vector. The default points straight up, so its product with a ground
// direction is 0 and with another default 1.
struct Direction {
    float x = 0.0f, y = 0.0f, z = 1.0f;
};

// The unit direction between two points with height ignored: from (0, 0) to (3, 4) it is (0.6,
// 0.8, 0). Points that nearly coincide give the default, which avoids dividing by zero.
Direction Ground(const Vec3& from, const Vec3& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length2 = dx * dx + dy * dy;
    if (length2 <= kLeastLength2)
        return {};
    const float length = std::sqrt(length2);
    return {dx / length, dy / length, 0.0f};
}

// Takes a bone before its children, so the list follows tree order. The bone must not be null.
void CollectBelow(xBone::eBone* bone, int level, bool underConstruction, MissileBones& bones)
{
    if (bones.full())
        return;
    const string& name = bone->Name().str();
    if (name.find("p_missile") != string::npos) {
        const int mark = MissileBoneLevel(name);
        // At level 2 a finished building gives marks 0, 1 and 2, one under construction only 0 and
        // 1; at level 0 under construction nothing fits.
        if (underConstruction ? mark < level : mark <= level)
            bones.TryPushBack(bone);
    }
    // The walk goes on below bones that did not match, as a fitting one may hang under them.
    for (xBone::eBone* child : bone->Childs())
        CollectBelow(child, level, underConstruction, bones);
}

}  // namespace

int MissileBoneLevel(const string& name)
{
    // Only one digit after the first "_l" counts: "p_missile_l2" gives 2, "p_missile_l12" gives 1,
    // "p_missile_left" gives 0.
    const size_t mark = name.find("_l");
    if (mark == string::npos || mark + 2 >= name.size())
        return 0;
    const char digit = name[mark + 2];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void CollectLevelledMissileBones(xBone::eBone* root, int level, bool underConstruction, MissileBones& bones)
{
    bones.clear();
    if (root)
        CollectBelow(root, level, underConstruction, bones);
}

void CollectMissileBones(const xEntity::eEntity* actor, MissileBones& bones)
{
    bones.clear();
    if (!actor)
        return;
    xBone::eBone* root = actor->RootBone();
    if (const Building* building = Extender<Building>(actor)) {
        // The construction flag covers both a first construction and an upgrade.
        CollectLevelledMissileBones(root, building->CurrentUpgrade(), building->IsBuilding() || building->IsUpgrading(),
                                    bones);
        return;
    }
    if (root)
        if (xBone::eBone* bone = root->Find(eTag("p_missile")))
            bones.TryPushBack(bone);
}

float MissileBoneOrder::Fitness(const Vec3& bone) const
{
    const Direction u = Ground(actor_, bone);
    const Direction v = Ground(bone, target_);
    // Runs from 1 for a bone straight on the way to -1 for one behind the actor. With the actor at
    // (0, 0) and the target at (10, 0), a bone at (1, 0) gives 1, one at (0, 1) about -0.1 and one
    // at (-1, 0) gives -1.
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

bool MissileBoneOrder::operator()(const xBone::eBone* a, const xBone::eBone* b) const
{
    // Strictly greater, because the sort needs equal bones to compare false both ways.
    return Fitness(a->Position()) > Fitness(b->Position());
}

void SortMissileBones(MissileBones& bones, const Vec3& target, const Vec3& actor)
{
    std::stable_sort(bones.begin(), bones.end(), MissileBoneOrder(target, actor));
}

}  // namespace Game::UnitActions
