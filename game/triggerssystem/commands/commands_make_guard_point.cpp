// "Guard point": its variants and what its keywords do.
#include "game/triggerssystem/commands/commands_make_guard_point.h"

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// An entity that is already a guard point keeps its extender and only has its radii overwritten,
// so running the trigger again with 3 and 12 leaves one extender with those values.
void MakeGuardPoint(xEntity::eEntity* entity, float minRadius, float maxRadius)
{
    auto* point = Extender<GuardPoint>(entity);
    if (!point)
        point = dynamic_cast<GuardPoint*>(entity->ExtenderCreate("guard_point"));
    // The cast gives null both when nothing was created and when the extender is of another type;
    // the entity is then passed over silently.
    if (point)
        point->SetRadii(minRadius, maxRadius);
}

}  // namespace

void SC_MakeGuardPointTag::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_guard_point_tag"); }

void SC_MakeGuardPointTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<GuardTag>() + "; Z: " + Value<GuardZone>();
}

void SC_MakeGuardPointName::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_guard_point_name"); }

void SC_MakeGuardPointName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<GuardName>() + "; Z: " + Value<GuardZone>();
}

const xEnumWithNames::eItem SC_MakeGuardPoint::kTypes[] = {{"tag", 0}, {"name", 1}, {nullptr, 0}};

SC_MakeGuardPoint::SC_MakeGuardPoint() : VariantCommand(kTypes, "Guard point")
{
    variants_.TryPushBack(new SC_MakeGuardPointTag);
    variants_.TryPushBack(new SC_MakeGuardPointName);
    // The order has to match kTypes: index 0 is "tag" and index 1 is "name". Tag() and Name() cast
    // by the same indices without a check, so swapping the two pushes would make both casts wrong.
    Variants({variants_[0], variants_[1]}, 0);
    SetHandler(kCheck, true);
}

SC_MakeGuardPoint::~SC_MakeGuardPoint()
{
    // The array holds plain pointers made in the constructor, so they are freed here by hand.
    for (size_t i = 0; i < variants_.size(); ++i) {
        delete variants_[i];
        variants_[i] = nullptr;
    }
}

const char* SC_MakeGuardPoint::IR_Id() const { return info.key; }

void SC_MakeGuardPoint::ByTag(const string& tagName, const string& zoneName, const float& minRadius,
                              const float& maxRadius)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    // The tag is lowercased before the lookup, so "Towers" and "towers" choose the same entities.
    // The zone is looked up once, ahead of the loop, and serves for every entity.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tagName))))
        if (InZone(zone, entity))
            MakeGuardPoint(entity, minRadius, maxRadius);
}

void SC_MakeGuardPoint::ByName(const string& entityName, const string& zoneName, const float& minRadius,
                               const float& maxRadius)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    // Unlike a tag, the name is looked up exactly as written. A name that finds no entity stops
    // the condition before the zone test and nothing happens.
    if (xEntity::eEntity* entity = NamedEntity(entityName); entity && InZone(zone, entity))
        MakeGuardPoint(entity, minRadius, maxRadius);
}

}  // namespace Game::TriggerSystem
