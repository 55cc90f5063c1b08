// "Link zone": its summaries and what its keywords do.
#include "game/triggerssystem/commands/commands_link_zone.h"

#include <vector>

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_zone_linker.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {

const xEnumWithNames::eItem SC_LinkZone::kTypes[] = {{"tag", 0}, {"name", 1}, {nullptr, 0}};

void SC_LinkZoneTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<LinkZoneTag>() + "; Z: " + Value<LinkZoneZones>();
}

void SC_LinkZoneTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<LinkZoneName>() + "; Z: " + Value<LinkZoneZones>();
}

SC_LinkZone::SC_LinkZone() : VariantCommand(kTypes, "Link zone")
{
    // The order must match the numbers in kTypes; the 0 makes the tag variant the default.
    Variants({&tag, &name}, 0);
    SetHandler(kCheck, true);
}

const char* SC_LinkZone::IR_Id() const { return info.key; }

void SC_LinkZone::LinkZones(xEntity::eEntity& entity, const string& zones)
{
    // An existing linker is reused, so zones linked earlier stay with it. A new one is made before
    // the set is split, which means that even a set without ids leaves the entity with a linker.
    // If none can be made, nothing is linked.
    ZoneLinker* linker = Extender<ZoneLinker>(&entity);
    if (!linker)
        linker = dynamic_cast<ZoneLinker*>(entity.ExtenderCreate("zone_linker"));
    if (!linker)
        return;
    for (const string& id : SplitSet(zones))
        linker->AddZoneById(eTag(id));
}

void SC_LinkZone::ByTag(const string& tag, const string& zones)
{
    // Only the first bearer: the others are left as they are.
    const std::vector<xEntity::eEntity*> tagged = xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag)));
    // Tags are compared in lower case, so "Caravan" finds "caravan". If the first place holds
    // null, no later bearer is tried.
    if (!tagged.empty() && tagged.front())
        LinkZones(*tagged.front(), zones);
}

void SC_LinkZone::ByName(const string& name, const string& zones)
{
    // The name is passed on as written, without the lower-casing that ByTag gives its tag.
    if (xEntity::eEntity* entity = NamedEntity(name))
        LinkZones(*entity, zones);
}

}  // namespace Game::TriggerSystem
