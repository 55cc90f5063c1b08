// The kingdom bot's buildings: what it recruits, researches, upgrades and
// builds at them, and the parties it gathers at its taverns.
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"

#include "base/console.h"
#include "game/ai/ai_load_time_settings.h"
#include "game/ai/parts/parts_builder.h"
#include "game/buildings/buildings_construction_conditions.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_gather_party_user_action.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_make_upgrade_action.h"
#include "game/gui/gui_seller_order_user_actions.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_entity_id.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_fog.h"

namespace Game {
namespace {

// Carries out the bot's moves at buildings. ForEachOwnBuilding hands the kingdom's buildings one
// by one to a move such as Recruit or Upgrade: false passes on to the next building, true ends the
// draw. Recruiting, research, upgrades and the start of a party go out as user actions, while a
// new building is left to executor_, which is told the place once one is found. A party spans
// several draws: GatherParty stores the tavern in tavern_, and AddToParty works on it until the
// party is approved.
constexpr xConsole::eMode kInfo = 0;
constexpr float kPlaceRadius = 5.0f;
constexpr int kPicks = 10;
// With this kind expected, Select accepts kind 4 alone instead of anything from 1 to 127.
constexpr uint32_t kBuildingKind = 4;

bool Is(const xEntity::eEntity* entity, const char* name) { return EntityClasses::Has(entity, eTag(name)); }

// Null both for a building of another class and for one without a seller, so callers need a single
// check.
Trading::EntitySeller* SellerOf(xEntity::eEntity* building, const char* kind)
{
    return Is(building, kind) ? Extender<Trading::EntitySeller>(building) : nullptr;
}

// Whether the main game window lets the order go ahead at the building.
bool PurchaseAllowed(const xEntity::eEntity* building, const Trading::Commodity* order)
{
    // No main window counts as a refusal, so without the interface the bot neither recruits nor
    // builds.
    const Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    return window && window->CheckPurchase(building, order) == Ui::MainGameWindow::kPurchaseAllowed;
}

// The offer of a building (or a unit) to make, or null.
const Trading::CommodityEntity* EntityOffer(const Trading::Commodity* order)
{
    return dynamic_cast<const Trading::CommodityEntity*>(order);
}

// Null also when the order isn't an entity offer; ChooseBuildingOrder then skips the pick.
xEntity::eEntity* PrototypeOf(const Trading::Commodity* order)
{
    const Trading::CommodityEntity* offer = EntityOffer(order);
    return offer ? offer->rawId.Entity() : nullptr;
}

// The kingdom's own buildings by what the building order asks about.
struct OwnBuildings {
    int markets = 0;
    int taverns = 0;
    int smithies = 0;
    int guilds = 0;
    int towers = 0;
};

// Counted afresh at each call, so nothing has to be kept up to date as buildings come and go.
// Without the observer the counts stay 0, which makes ChooseBuildingOrder look for a market first.
OwnBuildings CountOwn(const KingdomDescriptor& kingdom)
{
    OwnBuildings own;
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!observer)
        return own;
    for (const xEntity::eEntity* building : observer->Buildings()) {
        if (!building || !Diplomacy::HasRelationWithEntity(kingdom, building, Diplomacy::same))
            continue;
        own.markets += Is(building, "market");
        own.taverns += Is(building, "tavern");
        own.smithies += Is(building, "smithy");
        own.guilds += Is(building, "guild");
        // Both tower classes share one count, and the "or" adds at most 1 per building even if it
        // has both.
        own.towers += Is(building, "tower_guard") || Is(building, "tower_magic");
    }
    return own;
}

}  // namespace

// Takes the first match in the zones' own order and writes centre only on success. Without a fog
// extender no zone counts as fogged.
bool FindSpecialZone(const xEntity::eEntity& prototype, Vec3& centre)
{
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::SE_Find();
    if (!zones)
        return false;
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find();
    for (int i = 0; i < zones->Size(); ++i) {
        const xHelper::eZone* zone = zones->Zone(i);
        if (!zone || (fog && fog->PositionFogged(zone->Position())) || !SpecialZoneServes(prototype, *zone))
            continue;
        centre = zone->Position();
        return true;
    }
    return false;
}

bool KingdomAI::Recruit(xEntity::eEntity* building)
{
    Trading::EntitySeller* seller = SellerOf(building, "building");
    if (!seller)
        return false;
    const std::vector<Trading::Commodity*>& orders = seller->GetOrders(Trading::kUnits, true);
    if (orders.empty())
        return false;
    // The empty check above must come first: Random(0) returns the raw, unreduced value, which
    // would be no valid index.
    const Trading::Commodity* order = orders[Random(uint32_t(orders.size()))];
    Select(building);
    if (!PurchaseAllowed(building, order))
        return false;
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Recruiting unit '" << order->id.value.c_str() << "'"
                             << xConsole::endl;
    // PlayedKingdom() is used without a null check here because Move has already returned if the
    // kingdom wasn't found.
    Ui::RecruitHeroUserAction action(uint16_t(building->Id()), order->id.value, PlayedKingdom()->RegisteredId());
    ApplyUserAction(action);
    return true;
}

bool KingdomAI::Research(xEntity::eEntity* building)
{
    Trading::EntitySeller* seller = SellerOf(building, "building");
    if (!seller)
        return false;
    const std::vector<Trading::Commodity*>& orders = seller->GetOrders(Trading::kInventions, true);
    if (orders.empty())
        return false;
    const Trading::Commodity* order = orders[Random(uint32_t(orders.size()))];
    // Availability is asked before selecting, so a building whose drawn invention isn't available
    // leaves the selection as it was.
    if (!order->IsAvailable(true, building))
        return false;
    Select(building);
    const auto* invention = dynamic_cast<const Trading::CommodityInvention*>(order);
    // The console names the invention when the order is one, but the action below carries the
    // order's own id.
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Start research invention "
                             << (invention ? invention->inventionId.value : order->id.value).c_str() << xConsole::endl;
    Ui::InventUserAction action(uint16_t(building->Id()), order->id.value, PlayedKingdom()->RegisteredId());
    ApplyUserAction(action);
    return true;
}

bool KingdomAI::Upgrade(xEntity::eEntity* building)
{
    const Upgrades* upgrades = Is(building, "building") ? Extender<Upgrades>(building) : nullptr;
    if (!upgrades || upgrades->CheckNextUpgrade(false) != Upgrades::kMayStart)
        return false;
    Select(building);
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Start upgrading building " << xEntity::Name(building)
                             << xConsole::endl;
    Ui::MakeUpgradeAction action(uint16_t(building->Id()));
    ApplyUserAction(action);
    return true;
}

bool KingdomAI::GatherParty(xEntity::eEntity* building)
{
    static const xEntity::xRaw::eId tavern("tavern");
    if (!Is(building, "building") || building->RawId() != tavern)
        return false;
    // From here on Move sends party draws to AddToParty instead of searching the buildings again.
    tavern_ = uint16_t(building->Id());
    Select(building);
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Gathering party started in " << xEntity::Name(building)
                             << xConsole::endl;
    Ui::GatherPartyUserAction action(tavern_);
    ApplyUserAction(action);
    return true;
}

// Does one step per draw: fill while there is a vacancy, approve once there is none. If the tavern
// has gone, tavern_ is cleared so that the next party draw can start at another.
bool KingdomAI::AddToParty()
{
    xEntity::eEntity* tavern = Utility::EntityOfStoredId(tavern_);
    if (!tavern) {
        tavern_ = kNoTavern;
        return false;
    }
    const AI::PartsBuilder* builder = Extender<AI::PartsBuilder>(tavern);
    if (!builder)
        return false;
    Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    if (builder->HasVacancy()) {
        xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Added heroes to party in " << xEntity::Name(tavern)
                                 << xConsole::endl;
        Select(tavern);
        if (window)
            window->Party().FillAtRandom(tavern);
        return true;
    }
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Party is full in " << xEntity::Name(tavern) << xConsole::endl;
    Select(tavern, kBuildingKind);
    if (window)
        window->Party().Approve(tavern);
    // The party is finished; the next party draw starts a new one through GatherParty.
    tavern_ = kNoTavern;
    return true;
}

bool KingdomAI::PlaceBuilding(xEntity::eEntity* castle)
{
    Trading::EntitySeller* seller = SellerOf(castle, "castle");
    if (!seller)
        return false;
    const Trading::Commodity* order = ChooseBuildingOrder(seller->GetOrders(Trading::kBuildings, true));
    if (!order)
        return false;
    Select(castle);
    if (!PurchaseAllowed(castle, order))
        return false;
    const Trading::CommodityEntity* offer = EntityOffer(order);
    if (!offer)
        return false;
    const xEntity::xRaw::eId& raw = offer->rawId;
    const xEntity::eEntity* prototype = PrototypeOf(order);
    const float price = order->GetCost(descriptor_, castle).Get(0);
    // Set before either path below, since both report the place to this executor. It is a member,
    // as is the descriptor it points to, so those pointers don't end with this call.
    executor_.Set(raw, &descriptor_, price, castle, AI::LoadTimeSettings::kingdomAICameraMove);
    if (!prototype || !prototype->Flag(GetNeedSpecialZoneFlag())) {
        xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Finding place to build '" << raw.Text() << "'"
                                 << xConsole::endl;
        if (BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::Get())
            finder->RequestPlace(raw, castle->Position(), kPlaceRadius, &executor_, descriptor_, false, 0.0f);
        // True means that a place was asked for, not that the building stands.
        return true;
    }
    Vec3 centre;
    if (FindSpecialZone(*prototype, centre))
        executor_.OnPlaceFound(raw, centre);
    return true;
}

// Draws up to ten orders, repeats possible, and returns the first that fits: a special-zone
// building with a free zone, else a market while there is none, then guilds up to two, then the
// wider choice. If only towers are offered and there is no market, ten picks are refused and the
// tenth is returned anyway.
const Trading::Commodity* KingdomAI::ChooseBuildingOrder(const std::vector<Trading::Commodity*>& orders)
{
    if (orders.empty())
        return nullptr;
    const OwnBuildings own = CountOwn(descriptor_);
    const Trading::Commodity* picked = nullptr;
    for (int pick = 0; pick < kPicks; ++pick) {
        picked = orders[Random(uint32_t(orders.size()))];
        const xEntity::eEntity* prototype = PrototypeOf(picked);
        if (!prototype)
            continue;
        Vec3 centre;
        if (prototype->Flag(GetNeedSpecialZoneFlag())) {
            // A special-zone building is judged by its zone alone; without one it is refused,
            // whatever the counts below say.
            if (FindSpecialZone(*prototype, centre))
                return picked;
        } else if (own.markets == 0) {
            if (Is(prototype, "market"))
                return picked;
        } else if (own.guilds >= 2) {
            // A second tavern or smithy is refused here, before the tower rule could let it
            // through.
            if ((Is(prototype, "tavern") && own.taverns > 0) || (Is(prototype, "smithy") && own.smithies > 0))
                continue;
            // With 3 guilds and 2 towers any remaining pick passes, towers included; with 3 and 3
            // the next test turns towers away until another guild stands.
            if (own.towers < own.guilds)
                return picked;
            if (!Is(prototype, "tower_guard") && !Is(prototype, "tower_magic"))
                return picked;
        } else if (Is(prototype, "guild")) {
            return picked;
        }
    }
    // Ten refusals: the last pick all the same.
    return picked;
}

}  // namespace Game
