// Building prerequisites: the text and its requirements, whether a kingdom
// meets them, their hint records, whether the mission lets them be met, and
// the editor's choice list.
#include "game/buildings/buildings_building_prerequisite.h"

#include <algorithm>
#include <charconv>

#include "base/console.h"
#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "game/world/world_player_manager.h"

namespace Game {
namespace {

// Turns a text of building words into kind and level pairs and answers questions about them.
// SetText is the only code here that builds the list; Load and the editor page both go through it,
// so text and list stay in step. IsSatisfied tests the buildings standing now, CollectData writes
// display records, and IsAchievable asks whether the mission leaves room to meet them. That last
// query can recurse, since an upgrade level has prerequisites of its own, and a shared list of
// kinds being asked bounds it. Levels count from 1 here but upgrade indices from 0, hence the
// steps of one or two in the arithmetic.
constexpr xConsole::eMode kError = 3;
// How often one kind may stand in the chain of prerequisites asked at
// once: its levels, one below the other.
constexpr size_t kDepthPerRaw = Upgrades::kMaxLevels;

// The kinds whose achievability is being asked, innermost last; data whose
// prerequisites lead back to a kind stop here instead of recursing forever.
std::vector<xEntity::xRaw::eId>& Asked()
{
    // One list serves all prerequisite objects, because the recursion passes from one object to
    // another and a member could not see the whole chain.
    static std::vector<xEntity::xRaw::eId> asked;
    return asked;
}

// Pushes on entry and pops on every way out, so the list matches the calls still open. Copying is
// deleted because a copy would pop a second time for one push.
struct AskedScope {
    explicit AskedScope(const xEntity::xRaw::eId& raw) { Asked().push_back(raw); }
    ~AskedScope() { Asked().pop_back(); }
    AskedScope(const AskedScope&) = delete;
    AskedScope& operator=(const AskedScope&) = delete;
};

// The level after the last "_": decimal digits only, 1 or more.
bool ParseLevel(const string& text, uint32_t& level)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, level);
    // Trailing characters fail through rest == end: "2a" parses as 2 but leaves "a". No digits, a
    // minus sign or a number beyond 32 bits set the error, and "0" fails the last test. The level
    // may have been written even on failure, so callers must drop it then.
    return error == std::errc() && rest == end && level >= 1;
}

void Invalid(const string& name)
{
    xConsole::eWriter(kError) << BuildingPrerequsity::kInvalid << name << BuildingPrerequsity::kInvalidEnd
                              << xConsole::endl;
}

// The kingdom an entity stands for, or with the flag the current player's;
// false with neither.
bool KingdomFor(bool flag, const xEntity::eEntity* entity, KingdomDescriptor& kingdom)
{
    // The entity takes precedence: the flag counts only when no entity is given.
    if (entity) {
        kingdom = EntityKingdomDescriptor(entity);
        return true;
    }
    if (!flag)
        return false;
    kingdom = CurrentPlayerFatherland();
    return true;
}

// The words of the editor's list: each kind with upgrades at each level.
void BrowseBuildingLevels(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason reason)
{
    xRix::eBrowseItems kinds;
    Utility::GetRawBuildings(kinds, nullptr, reason);
    for (const string& kind : kinds.items) {
        const xEntity::eEntity* prototype = xEntity::xRaw::eId(kind.c_str()).Entity();
        const Upgrades* upgrades = Extender<Upgrades>(prototype);
        if (!upgrades)
            continue;
        // A GetMaxLevel() of 2 offers "_1", "_2" and "_3", since level 1 is the building before
        // its first upgrade. The words have the form SetText parses.
        for (int level = 1; level <= upgrades->GetMaxLevel() + 1; ++level)
            items.items.push_back(kind + (format("_%1%") % level).str());
    }
}

}  // namespace

void BuildingPrerequsity::SetText(const string& text)
{
    // The text is kept whole, dropped words included, so Store writes back what was given and not
    // a tidied list.
    buildings = text;
    requirements.clear();
    size_t start = 0;
    // Start ends one past the size and stops the loop: "mill_2 barracks_1" has 17 characters, so
    // start goes 0, 7, 18. Doubled or trailing spaces give empty words, which are passed over
    // without a message.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == string::npos)
            end = text.size();
        const string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        // Splitting at the last "_" lets a kind's name contain underscores itself: "stone_mill_2"
        // gives "stone_mill" and level 2.
        const size_t split = word.rfind('_');
        Requirement requirement;
        if (split == string::npos || !ParseLevel(word.substr(split + 1), requirement.level)) {
            Invalid(word);
            continue;
        }
        requirement.raw = xEntity::xRaw::eId(word.substr(0, split).c_str());
        if (!requirement.raw.Valid()) {
            Invalid(requirement.raw.Text());
            continue;
        }
        requirements.push_back(requirement);
    }
    // Checks and records follow this order, not that of the text. Repeated words are not merged:
    // "mill_2 mill_2" makes two requirements, and one building can meet both.
    std::stable_sort(requirements.begin(), requirements.end(), [](const Requirement& a, const Requirement& b) {
        return a.raw < b.raw || (a.raw == b.raw && a.level < b.level);
    });
}

void BuildingPrerequsity::Load(xIo::xSdl::eReader& reader)
{
    // Without a "buildings" key SetText is not called, and the present text and requirements stay.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("buildings")) {
            string text;
            item >> text;
            SetText(text);
        } else {
            SkipItem(item);
        }
    }
}

void BuildingPrerequsity::Store(xIo::xSdl::eWriter& writer) const { writer["buildings"] << buildings; }

void BuildingPrerequsity::RIX_Handle()
{
    // The editor works on a copy, because writing to the member directly would leave the parsed
    // requirements behind the text.
    string text = buildings;
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseBuildingLevels, this);
    if (xRix::Param("buildings", text, &info) & xRix::eServeChanged)
        SetText(text);
}

bool BuildingPrerequsity::IsSatisfied(bool flag, const xEntity::eEntity* entity) const
{
    // Without a kingdom the answer is false even when nothing is required; with one, an empty list
    // is met. The usable buildings are gathered once, then each requirement is looked up among
    // them.
    KingdomDescriptor kingdom;
    if (!KingdomFor(flag, entity, kingdom))
        return false;
    struct Candidate {
        const Upgrades* upgrades;
        const Building* building;
    };
    std::vector<Candidate> candidates;
    if (BuildingObserver* observer = BuildingObserver::Get()) {
        for (const xEntity::eEntity* candidate : observer->Buildings()) {
            const Building* building = Extender<Building>(candidate);
            const EntityNationality* nationality = Extender<EntityNationality>(candidate);
            if (!building || !nationality || !(nationality->FatherLand() == kingdom) || !IsAlive(candidate) ||
                building->IsBuilding())
                continue;
            if (const Upgrades* upgrades = Extender<Upgrades>(candidate))
                candidates.push_back({upgrades, building});
        }
    }
    for (const Requirement& requirement : requirements) {
        const bool met = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
            if (!(candidate.upgrades->Owner()->RawId() == requirement.raw))
                return false;
            // The level counts from 1 for the building itself.
            const int64_t reached = int64_t(candidate.upgrades->currentupgrade) + 1;
            // For "mill_2", a mill with currentupgrade 2 has reached 3 and counts even while
            // upgrading. One with currentupgrade 1 has reached exactly 2 and counts only when no
            // upgrade is running. Both sides are widened to 64 bits so the unsigned level compares
            // cleanly.
            return reached > int64_t(requirement.level) ||
                   (reached == int64_t(requirement.level) && !candidate.building->IsUpgrading());
        });
        if (!met)
            return false;
    }
    return true;
}

void BuildingPrerequsity::CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const
{
    const BuildingObserver* observer = BuildingObserver::Get();
    for (const Requirement& requirement : requirements) {
        // Once the array is full the remaining requirements get no record, so the records may be
        // fewer than the requirements.
        if (array.Full())
            return;
        KingdomDescriptor kingdom;
        if (!KingdomFor(flag, entity, kingdom))
            return;
        PrerequsityData record;
        record.kind = PrerequsityData::kBuilding;
        record.value = float(requirement.level);
        record.name = requirement.raw.Text();
        // The observer is given an index from 0, so "mill_2" asks for 1. With no observer the
        // record is still written, as not satisfied.
        record.satisfied =
            observer && observer->CountBuildingsAtLevel(requirement.raw, kingdom, int(requirement.level) - 1, true) >= 1;
        array.Append(record);
    }
}

bool BuildingPrerequsity::Achievable(const Requirement& requirement, bool flag) const
{
    Trading::FoundOffers offers;
    const int64_t level = requirement.level;
    // With no offer for the kind, the buildings already standing decide. A max_upgrade of 1 caps a
    // building at level 2, so a requirement of level 3 fails; a negative value is not treated as a
    // cap. If there is no observer or no such building, nothing speaks against it and the answer
    // is true.
    if (!Trading::FindBuildingOffers(requirement.raw, offers)) {
        BuildingObserver* observer = BuildingObserver::Get();
        if (!observer)
            return true;
        for (const xEntity::eEntity* building : observer->Buildings()) {
            const Upgrades* upgrades = building && building->RawId() == requirement.raw ? Extender<Upgrades>(building) : nullptr;
            if (upgrades && upgrades->max_upgrade >= 0 && int64_t(upgrades->max_upgrade) + 1 < level)
                return false;
        }
        return true;
    }
    // The index and the cast rely on FindBuildingOffers returning true only with at least one
    // entry, whose commodity is a CommodityBuilding. MaxUpgrade and the limitation below are
    // compared with the level directly, without the plus one max_upgrade gets above.
    const auto& commodity = static_cast<const Trading::CommodityBuilding&>(*offers.entries[0].commodity);
    if (!commodity.IsAvailable(flag, nullptr) || int64_t(commodity.MaxUpgrade()) < level)
        return false;
    const UpgradesLimitations* limitations = UpgradesLimitations::Find();
    if (limitations && int64_t(limitations->LimitationOf(requirement.raw)) < level)
        return false;
    // Level 1 needs no upgrade, so the question ends here; this also keeps level - 2 below from
    // going negative.
    Upgrades* prototype = Extender<Upgrades>(requirement.raw.Entity());
    if (!prototype || level <= 1)
        return true;
    // The level below asks its own prerequisites; a kind asked too often at
    // once leads back to itself and cannot be met.
    if (size_t(std::count(Asked().begin(), Asked().end(), requirement.raw)) >= kDepthPerRaw)
        return false;
    // Must be in place before the nested call, so that a chain leading back to this kind finds it
    // counted.
    const AskedScope scope(requirement.raw);
    // Upgrade index 0 leads to level 2, so level 2 asks index 0 and level 3 asks index 1.
    return prototype->IsLevelAchievable(int(level - 2), flag);
}

bool BuildingPrerequsity::IsAchievable(bool flag) const
{
    // Stops at the first requirement that cannot be met; an empty list is achievable.
    return std::all_of(requirements.begin(), requirements.end(),
                       [&](const Requirement& requirement) { return Achievable(requirement, flag); });
}

void UpgradePrerequsities::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("building_prerequsity"))
            buildings.Load(item.Reader());
        else
            SkipItem(item);
    }
}

void UpgradePrerequsities::Store(xIo::xSdl::eWriter& writer) const
{
    // The block has to stay open while the building part writes, so that its "buildings" key lands
    // inside it, where Load looks for it.
    xIo::xSdl::eWriter::eBlock block(writer, "building_prerequsity");
    buildings.Store(writer);
}

}  // namespace Game
