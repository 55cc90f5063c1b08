/*
 * Turns the names and set texts that mission keywords receive into kingdoms, zones, entities,
 * prototypes and lists, and writes console lines for them. The scene's managers are fetched afresh
 * on each call and may be absent; the look-ups then give null, zero or an empty list. NoKingdom
 * decides for the kingdom helpers whether a text names a kingdom, so blanks-only text is treated
 * alike by them.
 */
#include "game/triggerssystem/triggerssystem_steps.h"

#include <algorithm>

#include "base/console.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/gui/gui_q4_message_box.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_quant_control.h"
#include "script/stack.h"

namespace Game::TriggerSystem {

bool NoKingdom(const string& kingdom) { return kingdom.find_first_not_of(' ') == string::npos; }

Kingdom* FindKingdom(const string& name)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindByName(NoKingdom(name) ? string() : name) : nullptr;
}

KingdomName::KingdomName(const string& name) : text(name), tag(NoKingdom(name) ? eTag() : eTag(name)) {}

KingdomDescriptor DescriptorOf(const string& name)
{
    return KingdomDescriptor(NoKingdom(name) ? eTag() : eTag(Utility::ToLower(name)));
}

std::vector<KingdomDescriptor> KingdomsOf(const string& kingdom)
{
    std::vector<KingdomDescriptor> kingdoms;
    // A named kingdom gives one descriptor without a check that the scene has it, so a non-empty
    // result does not prove that the kingdom exists.
    if (!NoKingdom(kingdom))
        kingdoms.push_back(DescriptorOf(kingdom));
    else if (const Kingdoms* all = Kingdoms::Get())
        for (const auto& each : all->List())
            kingdoms.push_back(each->Descriptor());
    return kingdoms;
}

const xHelper::eZone* FindZone(const string& name) { return FindZoneOf(xHelper::eRemapableId(name)); }

const xHelper::eZone* FindZoneOf(const xHelper::eRemapableId& id)
{
    const xHelper::eMissionZones* zones = id.empty() ? nullptr : xHelper::eMissionZones::SE_Find();
    return zones ? zones->Find(id) : nullptr;
}

// FindZone gives null for an unknown name as well as for an empty one; passed straight on, both
// mean no restriction here.
bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity) { return !zone || zone->Inside(entity); }

xEntity::eEntity* NamedEntity(const string& name)
{
    const NameManager* names = NameManager::SE_Find();
    return names ? names->FindEntity(name, false) : nullptr;
}

xEntity::xRaw::eId RawOf(const string& text)
{
    string name = Utility::ToLower(text);
    // A text written Units\Guard thus gives the same id as units/guard.
    std::replace(name.begin(), name.end(), '\\', '/');
    return xEntity::xRaw::eId(name);
}

std::vector<xEntity::eEntity*> UnitsOf(const KingdomDescriptor& kingdom, const string& prototype)
{
    std::vector<xEntity::eEntity*> units;
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* list = observer ? observer->GetKingdomEntry(kingdom) : nullptr;
    if (!list)
        return units;
    // Made once before the loop, so the text is not lower-cased again for each unit.
    const xEntity::xRaw::eId raw = RawOf(prototype);
    for (xEntity::eEntity* unit : list->entities)
        if (unit && unit->RawId() == raw)
            units.push_back(unit);
    return units;
}

int32_t CountTagged(const eTag& tag)
{
    // Over the scene's tagged entities in place: conditions count every
    // check, and a list of their own each time would be thrown away at once.
    const xEntity::eTaggedEntities* tagged = xEntity::eTaggedEntities::SE_Find();
    if (!tagged)
        return 0;
    int32_t count = 0;
    for (const xEntity::eEntity* entity : tagged->Entities())
        if (xEntity::Tagged(entity, tag))
            count += !EntityClasses::IsUnit(entity) || IsAlive(entity);
    return count;
}

std::vector<string> SplitSet(const string& text, const char* separators)
{
    std::vector<string> items;
    size_t at = 0;
    while (at <= text.size()) {
        // Without a further separator the item runs to the end of the text. "gate  moat " is cut
        // at 4, 5 and 10: the cut at 5 starts where the search did, so nothing is added, and the
        // last pass at 11 finds nothing either.
        const size_t blank = std::min(text.find_first_of(separators, at), text.size());
        if (blank > at)
            items.push_back(text.substr(at, blank - at));
        at = blank + 1;
    }
    return items;
}

// Since the keyword runs again with its arguments, a caller asks this before it has any effect and
// returns at once on true.
bool SuspendedWhilePaused()
{
    const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    if (!(control && control->Paused()) && !Ui::IsGameMessageBoxOpen())
        return false;
    // Without a script stack there is nothing to suspend, yet the answer is still true.
    if (xScript::stack)
        xScript::stack->Suspend(xScript::eSuspendKeepArgs);
    return true;
}

void ConsoleLine(const string& text)
{
    xConsole::eWriter(3) << text << xConsole::endl;
}

bool EmptyArgument(const char* keyword, const char* argument, const string& value)
{
    // Blanks count as a value here, unlike in NoKingdom.
    if (!value.empty())
        return false;
    ConsoleLine(string("Can not execute ") + keyword + " script command. " + argument + " is empty!");
    return true;
}

}  // namespace Game::TriggerSystem
