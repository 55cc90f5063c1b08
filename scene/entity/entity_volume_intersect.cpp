// Ray crossings with a volume, and their correction for holes.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "traceable/object.h"

namespace xEntity {
namespace {

// Turns a ray into crossing records for one volume, and corrects a list of such records for the
// holes of an entity. The hole pass traces the entity's hole volumes with the same method, sorts
// the result, pairs a hole's entry with its exit, and moves or cancels entries of holed volumes
// that fall between them. The given list is changed in place and not sorted again.
constexpr xDebug::eWhere kUnexpected{"entity_volume", __LINE__};

// How far past an entry a ray that starts inside a solid volume hits it.
constexpr float kInsideOffset = 0.001f;

eVolumeIntersection Crossing(eVolume* volume, const Vec3& normal, float distance, int side, bool entering)
{
    eVolumeIntersection crossing;
    crossing.volume = volume;
    crossing.normal = normal;
    crossing.distance = distance;
    crossing.side = static_cast<uint8_t>(side);
    crossing.flags = entering ? eVolumeIntersection::eVI_Entering : 0;
    return crossing;
}

// The first record after index of the volume, or -1.
int NextOf(const std::vector<eVolumeIntersection>& list, size_t index, const eVolume* volume)
{
    for (size_t i = index + 1; i < list.size(); ++i)
        if (list[i].volume == volume)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

bool eVolume::Intersect(const Vec3& origin, const Vec3& direction, std::vector<eVolumeIntersection>& out,
                        bool withExits)
{
    if (!shape_)
        return false;
    // The bone may have moved since the last use, so the placement is brought up to date before
    // the shape is tested.
    RefreshTransform();
    xTraceable::eIntersectionLine line;
    const xTraceable::eIntersection result = shape_->Intersecting(transform_, origin, direction, line);
    switch (result) {
    case xTraceable::INTERSECTION_NONE:
        return false;
    case xTraceable::INTERSECTION_INSIDE: {
        const float length2 = direction.Norm2();
        Vec3 normal = Vec3::K;
        // A direction of length 0.00001 or less is too short to normalise reliably, so the normal
        // stays K.
        if (length2 > 1e-10f)
            normal.SetScale(direction, 1.0f / std::sqrt(length2));
        // When the ray starts inside both with the same tIn, a hole keeps tIn and the solid is
        // entered 0.001 later, so the hole's span already covers that entry.
        out.push_back(Crossing(this, normal, Able(VA_HOLE) ? line.tIn : line.tIn + kInsideOffset, 0, true));
        break;
    }
    case xTraceable::INTERSECTION_ENTERING:
        out.push_back(Crossing(this, line.normalIn, line.tIn, line.sideIn, true));
        break;
    default:
        xDebug::Error(kUnexpected, "Unexpected eVolume::Intersecting() result");
    }
    if ((generic_ && generic_->hollow) || withExits)
        out.push_back(Crossing(this, line.normalOut, line.tOut, line.sideOut, false));
    return true;
}

bool TraceHoles(const Vec3& origin, const Vec3& direction, const eEntity* entity,
                std::vector<eVolumeIntersection>& crossings)
{
    // Each call has its own list, so a nested trace cannot clear it.
    std::vector<eVolumeIntersection> holes;
    const eVolumes* volumes = Volumes(entity);
    if (volumes)
        for (eVolume* volume : *volumes)
            if (volume->Able(VA_HOLE))
                volume->Intersect(origin, direction, holes, true);
    // Order matters for chained holes: with spans 1 to 3 and 2 to 5, the entry at 1.5 of a volume
    // reaching past 5 moves to 3, then to 5. Stability keeps a volume's entry ahead of its exit at
    // the same distance.
    std::stable_sort(holes.begin(), holes.end(), [](const eVolumeIntersection& a, const eVolumeIntersection& b) {
        return a.distance < b.distance;
    });
    for (size_t h = 0; h < holes.size(); ++h) {
        const eVolumeIntersection& hole = holes[h];
        if (!hole.Entering())
            continue;
        const int exitIndex = NextOf(holes, h, hole.volume);
        if (exitIndex < 0)
            continue;
        const eVolumeIntersection& exit = holes[exitIndex];
        for (size_t r = 0; r < crossings.size(); ++r) {
            eVolumeIntersection& crossing = crossings[r];
            if (!crossing.Entering() || crossing.Cancelled() || !crossing.volume->Able(VA_HOLED))
                continue;
            if (crossing.distance < hole.distance || crossing.distance >= exit.distance)
                continue;
            const int far = NextOf(crossings, r, crossing.volume);
            // With a hole from 1 to 5, a volume from 2 to 4 is cancelled whole; if the hole ends
            // at 3, the entry moves to 3. A volume recorded without an exit gives -1 and has its
            // entry moved too.
            if (far >= 0 && exit.distance >= crossings[far].distance) {
                // The holed volume lies wholly inside the hole.
                crossing.flags |= eVolumeIntersection::eVI_Cancelled;
                crossings[far].flags |= eVolumeIntersection::eVI_Cancelled;
            } else {
                crossing.distance = exit.distance;
                crossing.normal = -exit.normal;
            }
        }
    }
    return true;
}

}  // namespace xEntity
