// "Pocket": its summaries, the group's way home and what its keywords do.
#include "game/triggerssystem/commands/commands_pocket.h"

#include <algorithm>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/buildings/buildings_door_point.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_random.h"
#include "game/utility/utility_text.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// The nearest In-tagged home of a kingdom not at war with the unit; the
// first listed of equally near ones.
xEntity::eEntity* HomeOf(const xEntity::eEntity* unit, const eTag& in)
{
    xEntity::eEntity* home = nullptr;
    float nearest = 0.0f;
    for (xEntity::eEntity* candidate : xEntity::GetEntitiesByTag(in)) {
        if (!Extender<Home>(candidate) || Diplomacy::EntitiesHaveRelation(candidate, unit, Diplomacy::enemy))
            continue;
        const float distance = (candidate->Position() - unit->Position()).Norm();
        if (!home || distance < nearest) {
            home = candidate;
            nearest = distance;
        }
    }
    return home;
}

}  // namespace

void SC_PocketTypeClass::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<PocketUnits>() + "; Z: " + Value<PocketZone>() + "; K: " + Value<PocketKingdom>() +
           "; L: " + Value<PocketIn>();
}

void SC_PocketTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<PocketTag>() + "; L: " + Value<PocketIn>();
}

void SC_PocketTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<PocketName>() + "; L: " + Value<PocketIn>();
}

SetPocket::SetPocket(const string& in, const string& out)
    : in_(Utility::ToLower(in)), out_(Utility::ToLower(out))
{
}

void SetPocket::Add(xEntity::eEntity* unit)
{
    if (unit && std::find(units_.begin(), units_.end(), unit) == units_.end())
        units_.push_back(unit);
}

void SetPocket::Send()
{
    const std::vector<xEntity::eEntity*> units = std::move(units_);
    units_.clear();
    for (xEntity::eEntity* unit : units) {
        xEntity::eEntity* home = HomeOf(unit, in_);
        std::vector<xEntity::eEntity*> passages;
        for (xEntity::eEntity* sewer : xEntity::GetEntitiesByTag(out_))
            if (Extender<Home>(sewer))
                passages.push_back(sewer);
        if (passages.empty()) {
            ConsoleLine(kNoSewers);
            return;
        }
        // Drawn for every unit, whether it has a home or not.
        const xBone::eBone* door = GetDoorPoint(passages[RandomIndex(passages.size())]);
        // A passage without a door leaves the unit nowhere to walk through.
        if (!home || !door)
            continue;
        AI::Behaviour* behaviour = Extender<AI::Behaviour>(unit);
        if (!behaviour) {
            xDebug::Warning(0, kWhere, AI::Functional::kNoBehaviour);
            continue;
        }
        const Vec3& point = door->Position();
        behaviour->SetStrategy(AI::kGolem);
        behaviour->ExecuteOrder(AI::Order("GoHomeTask", home, Vec2(point.x, point.y)));
    }
}

const xEnumWithNames::eItem SC_Pocket::kTypes[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

SC_Pocket::SC_Pocket() : VariantCommand(kTypes, "Pocket")
{
    OwnVariants<SC_PocketTypeClass, SC_PocketTypeTag, SC_PocketTypeName>(1);
    SetHandler(kCheck, true);
}

const char* SC_Pocket::IR_Id() const { return info.key; }

void SC_Pocket::ByClass(const string& units, const string& zoneName, const string& kingdom, const string& in,
                        const string& out)
{
    SetPocket pocket(in, out);
    const xHelper::eZone* zone = FindZone(zoneName);
    const std::vector<KingdomDescriptor> kingdoms = KingdomsOf(kingdom);
    for (const string& prototype : SplitSet(units))
        for (const KingdomDescriptor& descriptor : kingdoms)
            for (xEntity::eEntity* unit : UnitsOf(descriptor, prototype))
                if (InZone(zone, unit))
                    pocket.Add(unit);
    pocket.Send();
}

void SC_Pocket::ByTag(const string& tag, const string& in, const string& out)
{
    SetPocket pocket(in, out);
    for (xEntity::eEntity* unit : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        pocket.Add(unit);
    pocket.Send();
}

void SC_Pocket::ByName(const string& name, const string& in, const string& out)
{
    SetPocket pocket(in, out);
    pocket.Add(NamedEntity(name));
    pocket.Send();
}

}  // namespace Game::TriggerSystem
