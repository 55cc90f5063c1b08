// The building's force points: handed out least used first, nearest among
// equals, taken back only at the level they were handed out for.
#include <algorithm>
#include <vector>

#include "base/console.h"
#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Shares out a building's points, each tied to a bone of the owner's skeleton, and counts how many
// uses each one has. RebuildForcePoints fills the list for the current upgrade, AcquireForcePoint
// picks a point and raises its count, ReleaseForcePoint lowers the count, and
// GetForcePointPosition turns an index into a position. The caller keeps both the level and the
// index it was given, because the release needs the two together.
constexpr xConsole::eMode kError = 3;

struct Candidate {
    int index;
    int32_t uses;
    float distance;
};

}  // namespace

void Building::RebuildForcePoints()
{
    xEntity::eEntity* owner = Owner();
    forcePoints.Rebuild(owner ? owner->Skeleton() : nullptr, CurrentUpgrade());
}

// The index stays -1 when no point is handed out, and GetForcePointPosition answers that value
// with the building's own position.
void Building::AcquireForcePoint(const xEntity::eEntity* unit, int& level, int& index)
{
    index = -1;
    level = forcePoints.Level();
    const xEntity::eEntity* owner = Owner();
    xBone::eBone* skeleton = owner ? owner->Skeleton() : nullptr;
    const std::vector<eTag>& bones = forcePoints.BoneList();
    const Vec3 from = unit ? unit->Position() : Vec3(0.0f, 0.0f, 0.0f);
    Candidate best{-1, 0, 0.0f};
    // The first of the least used, nearest (squared, in the plane) among them.
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto& entries = forcePoints.Entries();
        // A bone without an entry counts as unused.
        const int32_t uses = i < entries.size() ? entries[i].counter : 0;
        const xBone::eBone* bone = skeleton ? skeleton->Find(bones[i]) : nullptr;
        const Vec3 at = bone ? bone->Position() : (owner ? owner->Position() : from);
        const float dx = at.x - from.x;
        const float dy = at.y - from.y;
        const Candidate candidate{int(i), uses, dx * dx + dy * dy};
        // With uses 1, 0, 0 and squared distances 4, 25, 9 the choice moves from point 0 to 1 and
        // then to 2. The strict comparisons leave a full tie with the earlier bone.
        if (best.index < 0 || candidate.uses < best.uses ||
            (candidate.uses == best.uses && candidate.distance < best.distance))
            best = candidate;
    }
    const string name = xEntity::Name(owner);
    const int id = owner ? int(owner->Id()) : 0xFFFF;
    if (best.index < 0) {
        xConsole::eWriter(kError) << (format("Incorrect sorting data \"attack points\" for building \"%1%\", id %2%.") %
                                      name % id)
                                         .str()
                                  << xConsole::endl;
        return;
    }
    if (size_t(best.index) < forcePoints.Count()) {
        forcePoints.AddUse(best.index);
        index = best.index;
    } else {
        xConsole::eWriter(kError) << (format("Incorrect lock point for building \"%1%\", id %2%.") % name % id).str()
                                  << xConsole::endl;
    }
}

void Building::ReleaseForcePoint(const xEntity::eEntity*, int level, int index)
{
    // An index from another level could lower the count of a different point. The -1 of a failed
    // acquire ends here without effect.
    if (CurrentUpgrade() == level && index >= 0 && size_t(index) < forcePoints.Count())
        forcePoints.RemoveUse(index);
}

Vec3 Building::GetForcePointPosition(int index) const
{
    xEntity::eEntity* owner = Owner();
    const Vec3 own = owner ? owner->Position() : Vec3(0.0f, 0.0f, 0.0f);
    const size_t bones = forcePoints.BoneList().size();
    // A negative index (none handed out, or a save's) is the building itself.
    if (bones == 0 || index < 0 || forcePoints.Count() == 0)
        return own;
    // The index wraps round the bone list: with 4 bones, index 6 reads bone 2.
    return forcePoints.GetPointPosition(owner->Skeleton(), int(size_t(index) % bones));
}

}  // namespace Game
