// The entity's placement: the default by constrain mode, the extenders'
// answers, explicit settings, and the announcement of a change.
#include <cmath>

#include "base/named_enum.h"
#include "geometry/vec2.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/land/land_queries.h"

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eEntity::eConstrainMode>::Get()
{
    using xEntity::eEntity;
    static const eItem names[] = {{"none", eEntity::eCM_None},   {"ground", eEntity::eCM_Ground},
                                  {"zero", eEntity::eCM_Zero},   {"water", eEntity::eCM_Water},
                                  {"surface", eEntity::eCM_Surface}, {nullptr, 0}};
    return names;
}

namespace xEntity {
namespace {

Vec2 Ground(const Vec3& p) { return Vec2(p.x, p.y); }

// The rotation that turns the x axis onto the direction: about the axis
// perpendicular to both, or about z when they are parallel. A direction of
// no length keeps the x axis.
Matrix33 TurnXOnto(const Vec3& direction)
{
    Matrix33 m(Matrix33::ID);
    const float length2 = direction.x * direction.x + direction.y * direction.y + direction.z * direction.z;
    if (!(length2 > 1e-10f))
        return m;
    const float length = std::sqrt(length2);
    return m.SetRotateToVector(Vec3::I, Vec3(direction.x / length, direction.y / length, direction.z / length));
}

}  // namespace

void eEntity::GetPlacementDefault(Matrix34& m, const Vec3* pos, const Vec3* dir) const
{
    // Copies first: pos or dir may point into m.
    const Vec3 p = pos ? *pos : position_;
    const Vec3 d = dir ? *dir : Forward();
    m.Position() = p;
    switch (ConstrainMode()) {
    case eCM_None:
        if (dir)
            m.Rotation().SetZX(Vec3::K, d);
        else
            m.Rotation() = orientation_;
        break;
    case eCM_Ground:
        m.Position().z = xScene::LandAltitude(Ground(p));
        m.Rotation().SetZX(Vec3::K, d);
        break;
    case eCM_Zero:
        m.Rotation().SetZX(Vec3::K, d);
        m.Position().z = 0;
        break;
    case eCM_Water:
        m.Rotation().SetZX(Vec3::K, d);
        m.Position().z = xScene::WaterAltitude();
        break;
    case eCM_Surface:
        m.Position().z = xScene::LandAltitude(Ground(p));
        m.Rotation().SetZX(xScene::LandNormal(Ground(p)), d);
        break;
    default:
        // Unused modes leave the rotation as the caller passed it.
        break;
    }
}

void eEntity::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) const
{
    NC_GetPlacement query(m, pos, dir);
    if (!query.Send(this).Answered())
        GetPlacementDefault(m, pos, dir);
}

void eEntity::GetPlacementDelta(Matrix34& delta) const
{
    const Vec3 position = position_;
    const Vec3 direction = Forward();
    Matrix34 placement;
    GetPlacement(placement, &position, &direction);
    Matrix33 back;
    if (!back.SetInvert(placement.Rotation()))
        back.SetXpose(placement.Rotation());
    delta.Rotation().SetMultiply(orientation_, back);
    delta.Position() = position_ - placement.Position();
}

void eEntity::SetPlacement(const Vec3* pos, const Vec3* dir)
{
    Matrix34 placement;
    GetPlacement(placement, pos, dir);
    orientation_ = placement.Rotation();
    position_ = placement.Position();
    OnPlacementChange(PC_ALL, nullptr);
}

void eEntity::AdjustPlacement(const Matrix34& m, const Vec3* pos)
{
    const Matrix34 adjust = m;
    Matrix34 placement;
    GetPlacement(placement, pos, nullptr);
    orientation_.SetMultiply(adjust.Rotation(), placement.Rotation());
    position_ = placement.Position() + adjust.Position();
    OnPlacementChange(PC_ALL, nullptr);
    NC_AdjustPlacement().Send(this);
}

void eEntity::InitPlacement(const Vec3& pos, const Vec3& dir, int flags)
{
    if (flags & eIP_Position) {
        // Moved without moving the skeleton: told to the entity's watches.
        placementWatches_.Wake();
        position_ = pos;
        SetBit(eS_PlacementValid, true);
        SetBit(eS_ArbitraryAltitude, (flags & eIP_ArbitraryAltitude) != 0);
    }
    if (flags & eIP_Direction) {
        SetBit(eS_ArbitraryOrientation, true);
        orientation_ = TurnXOnto(dir);
    }
}

void eEntity::OnPlacementChange(ePlacementChanges changes, eExtender* source)
{
    // The skeleton and the land are asked first: meanwhile the extenders
    // that hear of the change come in.
    if (const eExtenders* table = extenders_.get())
        table->FetchPlacement();
    // Whoever watches the placement hears of it here: through the
    // skeleton's watches, or the entity's own where it has none.
    UpdateSkeletonMatrix();
    ++placementFrame_;
    if (!IsPlacementValid()) {
        // An entity never placed stands at the origin of the ground plane
        // until something puts it elsewhere.
        if (position_.x == 0 && position_.y == 0)
            return;
        SetBit(eS_PlacementValid, true);
    }
    const xScene::xLand::eType type = xScene::xLand::TypeByPos(Ground(position_));
    if (!(type == terrainType_)) {
        const xScene::xLand::eType previous = terrainType_;
        terrainType_ = type;
        NC_Terrain(previous).Send(this);
    }
    NC_Placement(changes, source).Send(this);
}

}  // namespace xEntity
