/*
 * Ties a mover to a movement profile and clamps points into the rectangle that mover may use. Both
 * constructors fall back to the default profile and copy its network slot into the handle, so
 * assigning the profile member later leaves networkSlot stale until Init runs again.
 */
#include "scene/pp/pp_handle.h"

#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_clippers.h"

namespace xPather {

eHandle::eHandle(const eProfile* profile) : profile(profile) { Init(); }

eHandle::eHandle(xEntity::eEntity* entity) : entity(entity)
{
    // The member initialiser leaves profile null, so an entity whose extenders answer nothing
    // reaches the default below.
    if (entity)
        xEntity::NC_GetPather(&profile).Send(entity);
    if (!profile)
        profile = eProfiles::Get().Default();
    networkSlot = profile ? profile->NetworkSlot() : int8_t(-1);
}

void eHandle::Init()
{
    flags = 0;
    if (!profile)
        profile = eProfiles::Get().Default();
    networkSlot = profile ? profile->NetworkSlot() : int8_t(-1);
}

bool eHandle::IsStrictClip() const
{
    return !(profile && profile->ignoreWorldBound) && entity && !entity->Flag(xEntity::xFlags::ignore_pather_bound);
}

bool eHandle::Clip(Vec2& p) const
{
    if (profile && profile->ignoreWorldBound)
        return false;
    const xScene::eClipper& clipper = xScene::Clipper(entity);
    // With r.x = 0 and r.z = 100, an x of 150 becomes 99 and -5 becomes 0.
    const Vec4& r =
        clipper.Rect(IsStrictClip() ? xScene::eClipper::BOUND_PATHER : xScene::eClipper::BOUND_WORLD);
    // The upper bound stays one unit inside; max before min, so that a
    // rectangle narrower than a unit still gives its minimum.
    const Vec2 clipped(std::max(std::min(p.x, r.z - 1), r.x), std::max(std::min(p.y, r.w - 1), r.y));
    const bool moved = clipped.x != p.x || clipped.y != p.y;
    p = clipped;
    return moved;
}

}  // namespace xPather
