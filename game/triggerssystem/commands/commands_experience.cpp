// "Experience": its summaries and what its keywords do.
#include "game/triggerssystem/commands/commands_experience.h"

#include <vector>

#include "base/console.h"
#include "game/extenders/extenders_level.h"
#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::TriggerSystem {
namespace {

// The units of the prototypes, gathered before any of them levels up.
void GiveListed(const xHelper::eZone* zone, const string& rawIds, int count, const string& kingdom)
{
    std::vector<xEntity::eEntity*> units;
    CollectUnits(rawIds, kingdom, zone, units);
    // A unit without a level extender is passed over without a message, unlike in ByTag and
    // ByName. A unit collected twice, as with "knight knight" and a count of 50, gets two calls of
    // 50.
    for (xEntity::eEntity* unit : units)
        if (Level* level = Level::FromEntity(unit))
            level->AddExperience(float(count));
}

}  // namespace

// The numbers are positions in the list that the constructor gives to Variants, so both must keep
// the same order.
const xEnumWithNames::eItem SC_Eperience::kTypes[] = {
    {"raw", 0}, {"tag", 1}, {"zone", 2}, {"name", 3}, {nullptr, 0}};

void SC_ExperienceTypeClass::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<ExperienceUnits>() + "; C: " + Count() + "; K: " + Value<ExperienceKingdom>();
}

void SC_ExperienceTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<ExperienceTag>() + "; C: " + Count();
}

// With zone "gate", units "knight", count 10 and kingdom "north" the text becomes "U: knight; Z:
// gate; C: 10; K: north".
void SC_ExperienceTypeZone::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<ExperienceUnits>() + "; Z: " + Value<ExperienceZone>() + "; C: " + Count() +
           "; K: " + Value<ExperienceKingdom>();
}

void SC_ExperienceTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<ExperienceName>() + "; C: " + Count();
}

SC_Eperience::SC_Eperience() : VariantCommand(kTypes, "Experience")
{
    // Raw, tag, zone and name match the values 0 to 3 in kTypes; the last argument, 1, makes tag
    // the default.
    Variants({&raw, &tag, &zone, &name}, 1);
    SetHandler(kCheck, true);
}

const char* SC_Eperience::IR_Id() const { return info.key; }

// An entity without a level extender gets a console line and the walk goes on, so one such bearer
// of the tag does not keep the rest from their experience.
void SC_Eperience::ByTag(const string& tag, const int& count)
{
    for (xEntity::eEntity* entity : TaggedEntities(tag, nullptr)) {
        if (Level* level = Level::FromEntity(entity))
            level->AddExperience(float(count));
        else
            xConsole::eWriter(0) << "Can't find level extender in <" << xEntity::Name(entity) << "> entity "
                                 << xConsole::endl;
    }
}

void SC_Eperience::ByClass(const string& rawIds, const int& count, const string& kingdom)
{
    // The null zone leaves the zone filter off.
    GiveListed(nullptr, rawIds, count, kingdom);
}

void SC_Eperience::InZone(const string& zone, const string& rawIds, const int& count, const string& kingdom)
{
    GiveListed(FindZone(zone), rawIds, count, kingdom);
}

void SC_Eperience::ByName(const string& name, const int& count)
{
    // Both failures, no such entity and an entity without a level extender, end in a warning that
    // carries the name, and no experience is given.
    xEntity::eEntity* entity = NamedEntity(name);
    if (!entity) {
        xDebug::Warning(0, kNoNamedWhere, kNoNamed + name);
        return;
    }
    if (Level* level = Level::FromEntity(entity))
        level->AddExperience(float(count));
    else
        xDebug::Warning(0, kNoLevelWhere,
                        "Can not find level extender in entity <" + xEntity::Name(entity) + "> with name" + name);
}

}  // namespace Game::TriggerSystem
