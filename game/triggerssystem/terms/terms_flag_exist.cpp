/*
 * Decides whether a kingdom's reward on some entity's flag reaches a cost, with candidates taken
 * by tag, by prototype or by zone. Each of the three lookups sets up one FlagSearch, offers it the
 * candidates that pass the zone filter and returns what it found. The search hands a candidate to
 * Flagged, which picks the flag holder by kind and compares the reward. After the first match the
 * loops run on, but further candidates are no longer tested.
 */
#include "game/triggerssystem/terms/terms_flag_exist.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// The flag of the kind that the entity carries, or null.
const Flags::Flag* FlagOf(const xEntity::eEntity* entity, int32_t kind)
{
    // Kinds 0 and 2 lead to the same holder, so for one entity they give the same answer. A kind
    // outside 0 to 3 gives null, which Flagged turns into false.
    switch (kind) {
    case kFlagAttack:
    case kFlagProtect:
        return Extender<Flags::OrderFlagHolder>(entity);
    case kFlagExplore:
        return Extender<Flags::ExploreFlagHolder>(entity);
    case kFlagFear:
        return Extender<Flags::FearFlagHolder>(entity);
    default:
        return nullptr;
    }
}

// One search: its kingdom (none when the text names none) and whether a
// flag worth the cost was found.
struct FlagSearch {
    // In the initializer the name kingdom means the string parameter, so the name is looked up
    // once per search and not once per candidate.
    FlagSearch(int32_t kind, float cost, const string& kingdom) : kind(kind), cost(cost), kingdom(FindKingdom(kingdom)) {}

    void Test(const xEntity::eEntity* entity)
    {
        // A kingdom that was not found keeps found false for the whole search, and the test also
        // guards the dereference below. Once true, found is never reset.
        if (!found && entity && kingdom)
            found = SC_FlagExist::Flagged(entity, kind, cost, *kingdom);
    }
    // Every entity of the flags' lists inside the zone (all of them without
    // one).
    void TestFlagged(const xHelper::eZone* zone)
    {
        const Flags::FlagsObserver* flags = Flags::FlagsObserver::SE_Find();
        if (!flags)
            return;
        // All three lists are walked whatever the kind, since Flagged does the sorting by kind. An
        // entity standing in two lists is merely offered twice.
        for (const Utility::EntitySmartVector* list : {&flags->orderFlags, &flags->exploreFlags, &flags->fearFlags})
            for (const xEntity::eEntity* entity : list->entities)
                if (entity && TriggerSystem::InZone(zone, entity))
                    Test(entity);
    }

    int32_t kind;
    float cost;
    const Kingdom* kingdom;
    bool found = false;
};

}  // namespace

// These numbers arrive in FlagOf as the kind, so a new row needs a case there too. The null name
// ends the table.
const xEnumWithNames::eItem kFlagTypes[] = {
    {"attack", kFlagAttack}, {"explore", kFlagExplore}, {"protect", kFlagProtect}, {"fear", kFlagFear}, {nullptr, 0}};

void SC_FlagExistTag::Export(string& text, const xRix::eValueInfo&) const
{
    // Cost and kingdom are left out, so two terms that differ only in those show the same summary.
    text = "F: " + static_cast<const FlagKind&>(*this).Named() + "; T: " + Value<FlagTag>() + "; Z: " +
           Value<FlagZone>();
}

void SC_FlagExistRaw::Export(string& text, const xRix::eValueInfo&) const
{
    text = "F: " + static_cast<const FlagKind&>(*this).Named() + "; R: " + Value<FlagEntities>() + "; Z: " +
           Value<FlagZone>();
}

void SC_FlagExistZone::Export(string& text, const xRix::eValueInfo&) const
{
    text = "F: " + static_cast<const FlagKind&>(*this).Named() + "; Z: " + Value<FlagZone>();
}

// The numbers are positions in the list the constructor gives to Variants, so both orders must
// change together: tag is 1 here and second there.
const xEnumWithNames::eItem SC_FlagExist::kTypes[] = {{"zone", 0}, {"tag", 1}, {"raw", 2}, {nullptr, 0}};

SC_FlagExist::SC_FlagExist() : VariantCondition(&info, kTypes) { Variants({&zone_, &tag_, &raw_}, 1); }

bool SC_FlagExist::Flagged(const xEntity::eEntity* entity, int32_t kind, float cost, const Kingdom& kingdom)
{
    const Flags::Flag* flag = FlagOf(entity, kind);
    // Equality counts: a cost of 50 is met by a reward of 50, and a cost of 0 by a reward of 0.
    return flag && flag->GetReward(kingdom) >= cost;
}

bool SC_FlagExist::ByTag(const int& kind, const string& tag, const string& zoneName, const float& cost,
                         const string& kingdom)
{
    FlagSearch search(kind, cost, kingdom);
    const xHelper::eZone* zone = FindZone(zoneName);
    // The namespace must be spelled out on InZone, because inside this class the plain name finds
    // the static member with other parameters.
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        if (TriggerSystem::InZone(zone, entity))
            search.Test(entity);
    return search.found;
}

bool SC_FlagExist::ByRaw(const int& kind, const string& entities, const string& zoneName, const float& cost,
                         const string& kingdom)
{
    FlagSearch search(kind, cost, kingdom);
    const xHelper::eZone* zone = FindZone(zoneName);
    const std::vector<string> pieces = SplitSet(entities);
    for (const string& piece : pieces)
        for (const KingdomDescriptor& each : KingdomsOf(""))
            for (const xEntity::eEntity* unit : UnitsOf(each, piece))
                if (TriggerSystem::InZone(zone, unit))
                    search.Test(unit);
    // Buildings are matched by prototype id, resolved once per piece. Without an observer this
    // pass is skipped and the other two still count.
    if (BuildingObserver* buildings = BuildingObserver::SE_Find())
        for (const string& piece : pieces) {
            const xEntity::xRaw::eId raw = RawOf(piece);
            for (const xEntity::eEntity* building : buildings->Buildings())
                if (building && building->RawId() == raw && TriggerSystem::InZone(zone, building))
                    search.Test(building);
        }
    // This pass compares no prototypes, so a flagged entity of another prototype inside the zone
    // can also make the result true.
    search.TestFlagged(zone);
    return search.found;
}

bool SC_FlagExist::InZone(const int& kind, const string& zoneName, const float& cost, const string& kingdom)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone)
        return false;
    FlagSearch search(kind, cost, kingdom);
    // The kingdom plays two parts here: it must own the building, compared by tag, and its reward
    // on the flag is the one measured. The flag lists below are not filtered by owner.
    const KingdomDescriptor owner = DescriptorOf(kingdom);
    if (BuildingObserver* buildings = BuildingObserver::SE_Find())
        for (const xEntity::eEntity* building : buildings->Buildings()) {
            const EntityNationality* nationality = Extender<EntityNationality>(building);
            if (nationality && nationality->IsHaveFatherLand() && nationality->FatherLand().tag == owner.tag &&
                zone->Inside(building))
                search.Test(building);
        }
    search.TestFlagged(zone);
    return search.found;
}

}  // namespace Game::TriggerSystem
