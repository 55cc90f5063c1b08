// The land queries: the current scene's land answers from its working
// heightmap; without one, a test's stand-in or the neutral answers.
#include "scene/land/land_queries.h"

#include <algorithm>

#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_types.h"
#include "scene/scene/scene.h"

namespace xScene {
namespace {

const xLand::xInternal::eStandIn* standIn = nullptr;

// How far above the water surface a point still counts as in the water.
constexpr float kWaterMargin = 0.05f;

// The working heightmap of the current scene's land, when it holds a grid.
const xLand::eHeightmap* Ground()
{
    const xLand::eLand* land = xLand::eLand::SE_Find();
    const xLand::eHeightmap* map = land ? land->WorkingHeightmap() : nullptr;
    return map && !map->Empty() ? map : nullptr;
}

}  // namespace

uint32_t GroundRevision()
{
    const eScene* scene = eScene::the;
    return scene && !standIn ? scene->GroundRevision() : 0;
}

void GroundChanged()
{
    if (eScene* scene = eScene::the)
        scene->GroundChanged();
}

float LandAltitude(const Vec2& p)
{
    if (const xLand::eHeightmap* map = Ground())
        return map->Altitude(p, 0);
    return standIn ? standIn->Altitude(p) : 0.0f;
}

float LandDirectAltitude(const Vec2& p)
{
    if (const xLand::eHeightmap* map = Ground())
        return map->DirectAltitude(p, 0);
    return standIn ? standIn->Altitude(p) : 0.0f;
}

Vec3 LandNormal(const Vec2& p)
{
    if (const xLand::eHeightmap* map = Ground())
        return map->Normal(p, 0);
    return standIn ? standIn->Normal(p) : Vec3::K;
}

float WaterAltitude()
{
    if (const xLand::eLand* land = xLand::eLand::SE_Find())
        return land->WaterAltitude();
    return standIn ? standIn->WaterAltitude() : 0.0f;
}

bool LandIntersecting(const Vec3& from, const Vec3& to, Vec3* hit)
{
    const xLand::eHeightmap* map = Ground();
    return map && map->Intersecting(from, to, hit);
}

bool Waterize(Vec3& p)
{
    const xLand::eLand* land = xLand::eLand::SE_Find();
    const xLand::eHeightmap* map = Ground();
    if (!land || !map)
        return false;
    const Vec2 ground(p.x, p.y);
    if (!xLand::TypeByPos(ground).Water())
        return false;
    p.z = std::max(map->Altitude(ground, 0), land->WaterAltitude());
    return true;
}

namespace xLand {

xEntity::eEntity* Entity()
{
    const eLand* land = eLand::SE_Find();
    return land ? land->Entity() : nullptr;
}

eHeightmap* Heightmap()
{
    const eLand* land = eLand::SE_Find();
    return land ? land->WorkingHeightmap() : nullptr;
}

eType TypeByPos(const Vec2& p)
{
    const eHeightmap* map = Heightmap();
    if (!map || map->Empty())
        return standIn ? standIn->TypeByPos(p) : eType();
    const ePoint2Generic<int> n = map->PlainToNode(p, 0);
    const auto typeAt = [map](int x, int y) {
        const eCell& cell = map->LandData(ePoint2Generic<int>{x, y}, 0);
        return eType(ePPEnum(cell.PPClass()), eIIEnum(cell.IIClass()));
    };
    const eType type = typeAt(n.x, n.y);
    if (!type.Water() || map->Altitude(p, 0) <= WaterAltitude())
        return type;
    // Marked water, but the ground here rises above the surface: the
    // neighbour beyond that is no water tells what the place is.
    for (const eType& next : {typeAt(n.x + 1, n.y), typeAt(n.x, n.y + 1), typeAt(n.x + 1, n.y + 1)})
        if (!next.Water())
            return next;
    return eType();
}

bool Water(const Vec3& p) { return TypeByPos(Vec2(p.x, p.y)).Water() && p.z < WaterAltitude() + kWaterMargin; }

eType MilieuType(const Vec3& p)
{
    const Vec2 ground(p.x, p.y);
    eType type = TypeByPos(ground);
    const float depth = WaterAltitude() - p.z;
    const eTypes& types = eTypes::Get();
    if (type.Water() && depth >= -kWaterMargin) {
        if (depth > types.Threshold(II_UnderWater))
            type.ii = II_UnderWater;
        return type;
    }
    if (p.z - LandAltitude(ground) > types.Threshold(II_Air))
        return eType(PP_Undef, II_Air);
    return type;
}

namespace xInternal {

eStandIn::~eStandIn() = default;

const eStandIn* SetStandIn(const eStandIn* next)
{
    const eStandIn* previous = standIn;
    standIn = next;
    GroundChanged();
    return previous;
}

}  // namespace xInternal
}  // namespace xLand
}  // namespace xScene
