// What the zones read of the entity's volumes.
#include "scene/entity/internal/entity_zones_volumes.h"

#include <algorithm>

#include "geometry/vec2.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"
#include "traceable/object.h"

namespace xEntity::xInternal {
namespace {

// An obstacle volume counts when it reaches down to the walking height and
// up past it: its lowest point at most this high above the land, its
// highest at least that.
constexpr float kLowestAbove = 1.2f;
constexpr float kHighestAbove = 0.4f;

int AbleOf(eVolumeSet set)
{
    switch (set) {
    case VS_Visible:
        return VA_VISIBLE;
    case VS_Contact:
        return VA_CONTACT;
    default:
        return VA_NONE;
    }
}

}  // namespace

void BoundaryPoints(const eEntity* entity, std::vector<Vec3>& points, eVolumeSet set)
{
    GetBoundaryPoints(entity, points, AbleOf(set));
}

// Replaces the content of points, which ends up empty for an entity without volumes.
void ObstaclePoints(const eEntity* entity, std::vector<Vec3>& points, bool anyHeight)
{
    points.clear();
    const eVolumes* volumes = Volumes(entity);
    if (!volumes)
        return;
    std::vector<Vec3> own;
    for (eVolume* volume : *volumes) {
        if (!volume->Able(VA_OBSTACLE) || !volume->Box())
            continue;
        own.clear();
        volume->Box()->GetBoundaryPoints(volume->Transform(), own);
        if (own.empty())
            continue;
        if (!anyHeight) {
            const auto [low, high] = std::minmax_element(
                own.begin(), own.end(), [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
            // The land is measured below each extreme point separately, since on a slope the two
            // heights differ.
            const float land = xScene::LandAltitude(Vec2(low->x, low->y));
            const float landHigh = xScene::LandAltitude(Vec2(high->x, high->y));
            // Over flat land at 10, a volume from 10.5 to 12 counts. One from 11.3 up does not,
            // being 1.3 above the land, nor does one ending at 10.3, only 0.3 above it.
            if (low->z - land > kLowestAbove || high->z - landHigh < kHighestAbove)
                continue;
        }
        // A volume is taken whole or not at all; its single points are not filtered by height.
        points.insert(points.end(), own.begin(), own.end());
    }
}

// Marks just the first moved volume as seen and stops, so with two moved volumes it returns true
// twice and then false, provided no bone moves in between.
bool TakeMovedBoundaryVolume(eEntity* entity)
{
    const eVolumes* volumes = Volumes(entity);
    if (!volumes)
        return false;
    for (eVolume* volume : *volumes) {
        const xBone::eBone* bone = volume->Bone();
        // Any difference counts as a move, not only a higher frame; volumes without a bone are
        // passed over.
        if (bone && volume->BoundaryVersion() != bone->SyncFrame()) {
            volume->BoundaryVersion(bone->SyncFrame());
            return true;
        }
    }
    return false;
}

bool HasVolumes(eEntity* entity)
{
    const eVolumes* volumes = Volumes(entity);
    return volumes && !volumes->Dummy();
}

}  // namespace xEntity::xInternal
