// A pick candidate's queries and the centre of a zone.
#include "game/entityselect/entityselect_candidate.h"

#include "base/debug.h"
#include "base/format.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "geometry/bounding_object.h"
#include "geometry/construct.h"
#include "geometry/shape_type.h"
#include "scene/helper/helper_zone.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kCentreWhere{"EntitySelectTypes", 0};

// Null stands for a null zone, a zone without an area and an area that is not a circle, so
// ZoneCentre and ZoneRadius need only this one test.
const xGeometry::eCircle2* Circle(const xHelper::eZone* zone)
{
    const xGeometry::eBoundingObject* area = zone ? zone->Area() : nullptr;
    if (!area)
        return nullptr;
    const auto shape = area->Shape();
    // The shape comes as an untyped pointer with its type beside it. The static_cast below checks
    // nothing itself, so this comparison is what keeps another shape from being read as a circle.
    if (!shape.second || shape.second->type != xGeometry::eShapeType<xGeometry::eCircle2>::Type().type)
        return nullptr;
    return static_cast<const xGeometry::eCircle2*>(shape.first);
}

}  // namespace

Vec3 ZoneCentre(const xHelper::eZone* zone)
{
    if (!zone)
        return Vec3(0, 0, 0);
    if (const xGeometry::eCircle2* circle = Circle(zone))
        return Vec3(circle->center.x, circle->center.y, 0);
    // Still reached with a non-null zone that has no area at all, hence the second guard before
    // the class name goes into the warning.
    const xGeometry::eBoundingObject* area = zone->Area();
    const string text = (format("zone '%1%' has bad geometry '%2%' - can not get center position!") %
                         zone->Id().Name() % (area ? area->ClassName() : ""))
                            .str();
    xDebug::Warning(0, kCentreWhere, text);
    return Vec3(0, 0, 0);
}

float ZoneRadius(const xHelper::eZone* zone)
{
    const xGeometry::eCircle2* circle = Circle(zone);
    return circle ? circle->radius : 0.0f;
}

Vec3 SelectCandidate::GetPosition() const
{
    // The kind decides which of the two members is read, so a candidate of kind kZone must carry
    // its zone. For the other kinds, an entity that is gone gives the zero vector.
    if (type.kind == EntitySelectType::kZone)
        return ZoneCentre(zone);
    const xEntity::eEntity* e = entity.Get();
    return e ? e->Position() : Vec3(0, 0, 0);
}

KingdomDescriptor SelectCandidate::GetKingdomDescriptor() const
{
    const xEntity::eEntity* e = entity.Get();
    // A flag answers with the kingdom its view shows at the moment, which need not be the
    // nationality of the entity carrying it. An entity without a view gives the empty descriptor.
    if (type.kind == EntitySelectType::kFlag) {
        const Flags::FlagView* view = Flags::FlagView::Find(e);
        return view ? view->GetShownEntry().kingdom : KingdomDescriptor();
    }
    if (type.kind == EntitySelectType::kChest)
        return KingdomDescriptor();
    return EntityKingdomDescriptor(e);
}

bool SelectCandidate::HasKingdom() const
{
    if (type.kind == EntitySelectType::kZone || !entity.Get())
        return false;
    // Looks at the entity's own nationality for flags and chests too, so the answer can differ
    // from what GetKingdomDescriptor gives for the same candidate.
    return !EntityKingdomDescriptor(entity.Get()).tag.empty();
}

string SelectCandidate::Describe() const
{
    // Goes by the zone pointer and not by the kind, so a candidate holding both is named after its
    // zone.
    if (zone)
        return zone->Id().Name();
    if (const xEntity::eEntity* e = entity.Get())
        return e->RawId().Text();
    return "NULL";
}

}  // namespace Game
