// The gatherer kinds: what each adds to a selection and what it keeps.
#include "game/triggerssystem/triggerssystem_gatherer_kinds.h"

#include <algorithm>
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_selection_list.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"
#include "scene/scene/scene.h"

namespace Game::TriggerSystem {
namespace {

// Adds each unit that the units observer lists for a kingdom of the
// kingdoms extender, kingdom by kingdom in its order, that passes the test.
template <class Test>
void AddListedUnits(SelectionList& list, Test test)
{
    // Without a units observer the kingdoms are not asked for, so the one null test below covers
    // the absence of either. A kingdom that has no entry in the observer is skipped.
    const UnitsObserver* observer = UnitsObserver::Get();
    const Kingdoms* kingdoms = observer ? Kingdoms::Get() : nullptr;
    if (!kingdoms)
        return;
    for (const auto& kingdom : kingdoms->List())
        if (const Utility::EntitySmartVector* units = observer->GetKingdomEntry(kingdom->Descriptor()))
            for (xEntity::eEntity* unit : units->entities)
                if (unit && test(unit))
                    list.Add(unit);
}

// Adds each building of the building observer that passes the test.
template <class Test>
void AddBuildings(SelectionList& list, Test test)
{
    if (BuildingObserver* observer = BuildingObserver::Get())
        for (xEntity::eEntity* building : observer->Buildings())
            if (building && test(building))
                list.Add(building);
}

// Null while there is no scene, so callers test the pointer before they walk the list.
const xScene::eScene::eEntities* SceneEntities()
{
    return xScene::eScene::the ? &xScene::eScene::the->Entities() : nullptr;
}

// One name of the browse list, kept as text.
void ParamChoice(const char* name, string& value, xRix::eChoiceCallback browse)
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(browse, nullptr);
    xRix::Param(name, value, &info);
}

}  // namespace

void SelectionGathererRaw::RIX_Handle()
{
    xRix::eValueInfo info = xRix::MakeSelectInfo(&Utility::GetRawUnitsAndBuildings, nullptr);
    info.SetFlag(xRix::eValueInfo::eEditable, true);
    xRix::Param("raw", raw, &info);
}

void SelectionGathererRaw::Gather(SelectionList& list) const
{
    // The names are turned into prototype ids once, before the walks, rather than again for every
    // unit and building.
    std::vector<xEntity::xRaw::eId> ids;
    for (const string& piece : SplitSet(raw))
        ids.push_back(RawOf(piece));
    // Units of all the names come before any building: "a b" adds the units of a, the units of b,
    // the buildings of a, then the buildings of b. A name given twice is walked twice, so its
    // entities are passed to the list twice.
    for (const xEntity::xRaw::eId& id : ids)
        AddListedUnits(list, [&id](const xEntity::eEntity* unit) { return unit->RawId() == id; });
    for (const xEntity::xRaw::eId& id : ids)
        AddBuildings(list, [&id](const xEntity::eEntity* building) { return building->RawId() == id; });
}

void SelectionGathererRaw::Filter(SelectionList& list) const
{
    const std::vector<string> pieces = SplitSet(raw);
    list.Keep([&pieces](const xEntity::eEntity* entity) {
        // A null entry passes this test, whereas the tests of the level and zone filters refuse
        // null.
        return !entity || std::find(pieces.begin(), pieces.end(), entity->RawId().Text()) != pieces.end();
    });
}

void SelectionGathererTag::RIX_Handle() { ParamChoice("tag", tag, &BrowseTagsWithEmpty); }

void SelectionGathererTag::Gather(SelectionList& list) const
{
    // The walk covers whatever bears the tag, not just the units and buildings known to the
    // observers.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        list.Add(entity);
}

void SelectionGathererTag::Filter(SelectionList& list) const
{
    const eTag wanted(tag);
    list.Keep([&wanted](const xEntity::eEntity* entity) { return xEntity::Tagged(entity, wanted); });
}

void SelectionGathererKingdom::RIX_Handle()
{
    // The request works on a text copy, because the list offers names while the field is a tag.
    string text = kingdom.str();
    ParamChoice("kingdom", text, &GetKingdomsWithSpace);
    // The name is resolved only when the request changed the text, so a request that merely reads
    // it leaves the tag untouched.
    if (text != kingdom.str())
        kingdom = DescriptorOf(text).tag;
}

void SelectionGathererKingdom::Gather(SelectionList& list) const
{
    if (const auto* entities = SceneEntities())
        for (xEntity::eEntity* entity : *entities) {
            // An entity without a nationality belongs to no kingdom and is passed over.
            const auto* nation = Extender<EntityNationality>(entity);
            if (nation && nation->FatherLand().tag == kingdom)
                list.Add(entity);
        }
}

void SelectionGathererKingdom::Filter(SelectionList& list) const
{
    list.Keep([this](const xEntity::eEntity* entity) {
        const auto* nation = Extender<EntityNationality>(entity);
        if (!nation)
            return false;
        // The flag is the reverse of what the test returns. With "a" stored, an entry of kingdom
        // "b" logs result 1 and is dropped, and an entry of "a" logs 0 and stays. An entry with no
        // nationality has already been dropped by then, without a console line.
        const bool removed = nation->FatherLand().tag != kingdom;
        ConsoleLine("K == " + nation->FatherLand().Name() + "; stored kingdom == " + kingdom.str() + " result == " +
                    (removed ? "1" : "0"));
        return !removed;
    });
}

void SelectionGathererLevel::RIX_Handle() { xRix::Param("level", level); }

void SelectionGathererLevel::Gather(SelectionList& list) const
{
    AddListedUnits(list, [this](const xEntity::eEntity* unit) {
        // A unit that holds no level matches no number, not even the default 0.
        const Level* held = Level::FromEntity(unit);
        return held && held->CurrentLevel() == level;
    });
}

void SelectionGathererLevel::Filter(SelectionList& list) const
{
    // This test takes any entity that holds a level, while the gather above looks only at units
    // listed for a kingdom.
    list.Keep([this](const xEntity::eEntity* entity) {
        const Level* held = entity ? Level::FromEntity(entity) : nullptr;
        return held && held->CurrentLevel() == level;
    });
}

void SelectionGathererZone::RIX_Handle() { ParamChoice("zone", zone, &Utility::GetZones); }

void SelectionGathererZone::Gather(SelectionList& list) const
{
    const xHelper::eZone* found = FindZone(zone);
    if (!found)
        return;
    // One test serves both walks, so units and buildings are judged inside by the same zone.
    const auto inside = [found](const xEntity::eEntity* entity) { return found->Inside(entity); };
    AddListedUnits(list, inside);
    AddBuildings(list, inside);
}

void SelectionGathererZone::Filter(SelectionList& list) const
{
    const xHelper::eZone* found = FindZone(zone);
    // Leaving before Keep means an unknown zone name leaves the list whole instead of emptying it.
    if (!found)
        return;
    list.Keep([found](const xEntity::eEntity* entity) { return entity && found->Inside(entity); });
}

void SelectionGathererAmount::RIX_Handle() { xRix::Param("amount", amount); }

void SelectionGathererAmount::Gather(SelectionList& list) const
{
    const auto* entities = SceneEntities();
    if (!entities)
        return;
    // The cast to unsigned turns -1 into 4294967295, and the minimum brings that down to the size
    // of the scene's list, so a negative amount takes every entity. An amount of 0 takes none.
    const size_t count = std::min(size_t(uint32_t(amount)), entities->size());
    for (size_t i = 0; i < count; ++i)
        list.Add((*entities)[i]);
}

// The same cast applies here, so -1 asks for a cut far beyond the list's length, while 0 asks for
// an empty list.
void SelectionGathererAmount::Filter(SelectionList& list) const { list.Cut(size_t(uint32_t(amount))); }

}  // namespace Game::TriggerSystem
