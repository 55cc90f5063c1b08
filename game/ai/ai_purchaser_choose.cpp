// The purchaser at a shop: the commodity it picks by the ranked types,
// what the hero wears and wields, and the order it has the shop make.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "game/ai/ai_enchant.h"
#include "game/ai/ai_purchaser.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {
namespace {

using Trading::Commodity;
using Trading::CommodityKind;

constexpr xConsole::eMode kData = 3;
constexpr const char* kSource = "AI/Purchaser/Purchaser";
constexpr xDebug::eWhere kBadType{kSource, 1};
constexpr xDebug::eWhere kNoActionManager{kSource, 2};
// The commodity types from potion (6) to enchant (14).
constexpr size_t kListTypes = 9;

template <class T>
const T* FirstItem(xEntity::eEntity* hero)
{
    if (const VhInventory* inventory = Extender<VhInventory>(hero))
        for (const auto& item : inventory->Items(1))
            if (const auto* found = dynamic_cast<const T*>(item.get()))
                return found;
    return nullptr;
}

// The parts of "unit type/item name"; a name without "/" is both.
std::string_view UnitPart(const string& name) { return std::string_view(name).substr(0, name.find('/')); }
std::string_view ItemPart(const string& name)
{
    const size_t slash = name.find('/');
    return slash == string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

// The commodity type that meets the purchase type.
constexpr CommodityKind CommodityTypeFor(PurchaseType type)
{
    switch (type) {
    case kPurchaseArmour: return Trading::kArmour;
    case kPurchaseWeapon: return Trading::kWeapon;
    case kPurchaseAction: return Trading::kAction;
    case kPurchaseArtefact: return Trading::kArtefact;
    case kPurchaseEnchantHelp:
    case kPurchaseEnchantBuff:
    case kPurchaseEnchantAttack:
    case kPurchaseEnchantStatic: return Trading::kEnchant;
    case kPurchasePotionMana:
    case kPurchasePotionHealth: return Trading::kPotion;
    default: return Trading::kElixir;
    }
}
constexpr auto kCommodityTypes = [] {
    std::array<CommodityKind, size_t(kPurchaseTypes)> types{};
    for (PurchaseType type = 0; type < kPurchaseTypes; ++type)
        types[size_t(type)] = CommodityTypeFor(type);
    return types;
}();
// The same for a type below kPurchaseTypes.
CommodityKind CommodityTypeOf(PurchaseType type) { return kCommodityTypes[size_t(type)]; }

// Whether the type's rule asks that the shop's machine take the hero's
// card: every one but the enchantments'.
constexpr bool NeedsCard(PurchaseType type) { return type < kPurchaseEnchantHelp || type > kPurchaseEnchantStatic; }

// The rules' tests of an offer's name for the hero, apart from its price
// and the card.
struct HeroRules {
    xEntity::eEntity* hero;
    UnitActions::ActionManager* actions;
    // The hero's unit type as the commodity names hold it (lower case),
    // made when a rule first compares with it after a ranking of the hero.
    Purchaser::HeroMemo& memo;

    const string& HeroName() const
    {
        if (memo.named != hero) {
            memo.name = eTag(xEntity::Name(hero).c_str()).str();
            memo.named = hero;
        }
        return memo.name;
    }
    // Whether the hero holds an enchantment or an artefact of the name.
    bool HoldsEnchant(const eTag& name) const { return Holds(memo.enchants, name); }
    bool HoldsArtefact(const eTag& name) const { return Holds(memo.artefacts, name); }
    bool Holds(const std::vector<eTag>& held, const eTag& name) const
    {
        if (memo.holder != hero) {
            memo.enchants.clear();
            memo.artefacts.clear();
            if (const VhInventory* inventory = Extender<VhInventory>(hero))
                for (const auto& item : inventory->Items(1)) {
                    if (const auto* enchant = dynamic_cast<const Enchant*>(item.get()))
                        memo.enchants.push_back(enchant->name);
                    if (const auto* artefact = dynamic_cast<const Artefact*>(item.get()))
                        memo.artefacts.push_back(artefact->name);
                }
            memo.holder = hero;
        }
        return std::find(held.begin(), held.end(), name) != held.end();
    }

    // Whether an offer of the name fits the hero for the type.
    bool Fits(PurchaseType type, const eTag& name) const
    {
        switch (type) {
        case kPurchaseArmour: return UnitPart(name.str()) == HeroName();
        case kPurchaseWeapon:
            return UnitDecour::CanUseWeapon(xEntity::xRaw::eId(HeroName()), string(ItemPart(name.str())));
        case kPurchaseAction: return actions->CanLearnAction(name);
        case kPurchaseArtefact: return !HoldsArtefact(name);
        case kPurchaseEnchantHelp:
        case kPurchaseEnchantBuff:
        case kPurchaseEnchantAttack:
        case kPurchaseEnchantStatic: return !HoldsEnchant(name);
        case kPurchasePotionMana:
        case kPurchasePotionHealth: {
            const BottlesCollection* bottles = BottlesCollection::Get();
            const Bottle* bottle = bottles ? bottles->Find(name) : nullptr;
            return bottle && int(bottle->GetPurchaseNeed()) == int(type);
        }
        default: {
            const ElixirsDB* elixirs = Application::Instance().GetElixirsDB();
            const ElixirDefinition* elixir = elixirs ? elixirs->Find(name) : nullptr;
            const int32_t elixirType = elixir ? ElixirTypeFromName(elixir->type.str()) : -1;
            return elixirType >= 0 && kPurchaseElixirFirst + elixirType == type;
        }
        }
    }
};

// What a walk over the ranked types needs of the hero and the shop, whose
// offers it prices for the hero.
struct Visit {
    HeroRules rules;
    Trading::EntitySeller* seller;
    const KingdomDescriptor& kingdom;
    float gold;
    bool accepts;
    float currentArmour;
    float currentWeapon;
    // Every list's prices, asked once a visit (several types walk the
    // same list: four enchants, nine elixirs), one list after another.
    std::vector<float>& prices;

    // A list's place among the prices, and whether any of them is within
    // the gold: a list with none has nothing to choose, whatever the rule,
    // and is not walked again.
    struct Priced {
        const std::vector<Commodity*>* list;
        size_t first;
        bool affordable;
    };
    // The entries are written when their list is first asked (marked in
    // known), so a visit starts without clearing them all.
    struct PricedLists {
        PricedLists() {}
        std::array<Priced, kListTypes> entries;
        uint32_t known = 0;
    };
    mutable PricedLists priced{};

    // The list's entry, priced; null when nothing on it is affordable.
    const Priced* Affordable(CommodityKind type) const
    {
        const size_t index = size_t(type - Trading::kPotion);
        Priced& entry = priced.entries[index];
        if (!(priced.known & (1u << index))) {
            priced.known |= 1u << index;
            const std::vector<Commodity*>& list = seller->GetOrders(type, true);
            const size_t first = prices.size();
            prices.resize(first + list.size());
            float* const begin = prices.data() + first;
            float* out = begin;
            for (const Commodity* commodity : list)
                *out++ = commodity->GetCost(kingdom, rules.hero).Get(0);
            // Apart from the pricing: a test carried through the loop
            // above would wait on every price in turn.
            const float most = gold;
            entry = {&list, first, std::any_of(begin, out, [most](float price) { return price <= most; })};
        }
        return entry.affordable ? &entry : nullptr;
    }
    // The most expensive of cur < price <= gold that fits; of equal prices
    // the later.
    template <class Fits>
    const Commodity* Dearest(CommodityKind type, float cur, Fits fits) const
    {
        const Priced* list = Affordable(type);
        if (!list)
            return nullptr;
        const Commodity* best = nullptr;
        float bestPrice = 0.0f;
        for (size_t i = 0; i < list->list->size(); ++i) {
            const float price = prices[list->first + i];
            if (cur < price && price <= gold && (!best || price >= bestPrice) && fits((*list->list)[i]->id.value)) {
                best = (*list->list)[i];
                bestPrice = price;
            }
        }
        return best;
    }
    template <class Fits>
    const Commodity* First(CommodityKind type, Fits fits) const
    {
        const Priced* list = Affordable(type);
        if (!list)
            return nullptr;
        for (size_t i = 0; i < list->list->size(); ++i)
            if (prices[list->first + i] <= gold && fits((*list->list)[i]->id.value))
                return (*list->list)[i];
        return nullptr;
    }

    // The offer chosen for the purchase type.
    const Commodity* Select(PurchaseType type) const
    {
        if (NeedsCard(type) && !accepts)
            return nullptr;
        const CommodityKind kind = CommodityTypeOf(type);
        const auto fits = [&](const eTag& name) { return rules.Fits(type, name); };
        switch (type) {
        case kPurchaseArmour: return Dearest(kind, currentArmour, fits);
        case kPurchaseWeapon: return Dearest(kind, currentWeapon, fits);
        default: return First(kind, fits);
        }
    }
};

}  // namespace

bool Purchaser::ChooseCommodity(xEntity::eEntity* hero, xEntity::eEntity* shop, CommodityKind& type, eTag& name)
{
    const float gold = Unit::PersonalCardGold(hero);
    if (!(gold > 0.0f))
        return false;
    const Building* building = CheckedExtender<Building>(shop);
    if (!building || !building->cashMachine)
        return false;
    Trading::EntitySeller* seller = CheckedExtender<Trading::EntitySeller>(shop);
    auto* actions = Extender<UnitActions::ActionManager>(hero);
    if (!actions)
        ReportMissingExtender(kNoActionManager, hero, "Cannot find 'ActionManager' extender. Check '.def' file for errors");
    if (!seller || !actions)
        return false;
    const Utils::CashCard* card = Unit::GetPersonalCashCard(hero);
    const RankedArray ranked = Rank(hero);
    prices_.clear();
    const Visit visit{{hero, actions, hero_},
                      seller,
                      EntityKingdomDescriptor(hero),
                      gold,
                      card && building->cashMachine->Accepts(*card),
                      currentArmour_,
                      currentWeapon_,
                      prices_};
    for (const Ranked& entry : ranked) {
        if (entry.second == kPurchaseMoney || entry.second == kPurchaseNone)
            continue;
        if (const Commodity* chosen = visit.Select(entry.second)) {
            name = chosen->id.value;
            type = chosen->GetKind();
            return true;
        }
    }
    return false;
}

PurchaseType Purchaser::LastMet(xEntity::eEntity* hero, xEntity::eEntity* shop, std::span<const Ranked> necessities)
{
    const Building* building = Extender<Building>(shop);
    return building ? LastMet(Shopper(*this, hero, necessities), building->Use()) : kPurchaseNone;
}

Purchaser::Shopper::Shopper(const Purchaser& purchaser, xEntity::eEntity* hero, std::span<const Ranked> necessities)
    : hero_(hero), actions_(Extender<UnitActions::ActionManager>(hero))
{
    const Unit* own = Extender<Unit>(hero);
    if (own && own->HasPersonalCard()) {
        card_ = BuildingUseRecord::Card(own->personalCard);
        gold_ = own->personalCard.keeper.Get(0);
    }
    // Asked from the last: the first met is the last met. Money and the
    // excluded types no shop meets, nor an action a hero without an action
    // manager.
    for (auto entry = necessities.rbegin(); entry != necessities.rend(); ++entry) {
        const PurchaseType type = entry->second;
        if (type <= kPurchaseMoney || type >= kPurchaseNone || (type == kPurchaseAction && !actions_))
            continue;
        const CommodityKind kind = CommodityTypeOf(type);
        const auto bit = uint32_t(BuildingUseRecord::PricedAt(kind));
        // What the hero wears or wields is bettered, no more; any other
        // offer within the gold may be met.
        const float above = type == kPurchaseArmour   ? purchaser.currentArmour_
                            : type == kPurchaseWeapon ? purchaser.currentWeapon_
                                                      : -std::numeric_limits<float>::infinity();
        const uint32_t step = 1u << stepCount_;
        std::array<uint32_t, 16>& steps = bit < 4 ? lowSteps_ : highSteps_;
        for (uint32_t nibble = 0; nibble < 16; ++nibble)
            if (nibble & (1u << (bit & 3u)))
                steps[nibble] |= step;
        if (NeedsCard(type))
            cardSteps_ |= step;
        steps_[stepCount_++] = {type, above, kind, false, nullptr};
    }
}

bool Purchaser::AskFits(const Shopper& shopper, PurchaseType type, const eTag& name)
{
    const bool fits = HeroRules{shopper.hero_, shopper.actions_, hero_}.Fits(type, name);
    if (shopper.fitsKept_ < Shopper::kFitsKept)
        shopper.fits_[shopper.fitsKept_++] = {name, type, fits};
    return fits;
}

void Purchaser::Shopper::AskKingdom() const { kingdom_ = &EntityKingdomDescriptor(hero_); }

PurchaseType Purchaser::LastMetPricedHere(const Shopper& shopper, Trading::EntitySeller& seller, bool accepts)
{
    prices_.clear();
    const Visit visit{{shopper.hero_, shopper.actions_, hero_},
                      &seller,
                      *shopper.kingdom_,
                      shopper.gold_,
                      accepts,
                      currentArmour_,
                      currentWeapon_,
                      prices_};
    for (size_t n = 0; n < shopper.stepCount_; ++n)
        if (visit.Select(shopper.steps_[n].type))
            return shopper.steps_[n].type;
    return kPurchaseNone;
}

float Purchaser::CurrentArmourCost(xEntity::eEntity* hero)
{
    const string heroName = xEntity::Name(hero);
    const UnitDecour::UnitRecord* record = UnitDecour::FindUnit(eTag(heroName));
    if (!record) {
        xConsole::eWriter(kData) << "Units info not found: unit_decor.xml [" << heroName << "]." << xConsole::endl;
        return -1.0f;
    }
    if (const Armour* armour = FirstItem<Armour>(hero)) {
        const auto entry = record->armour.find(armour->grade);
        if (entry != record->armour.end())
            return entry->second.price.Get(0);
        xConsole::eWriter(kData) << "Armour info not found: unit_decor.xml [" << heroName << "]." << xConsole::endl;
    }
    xConsole::eWriter(kData) << "Current armour not found <\"" << heroName << "\", id " << int(hero ? hero->Id().Get() : 0)
                             << ">." << xConsole::endl;
    return 0.0f;
}

float Purchaser::CurrentWeaponCost(xEntity::eEntity* hero)
{
    if (const Weapon* weapon = FirstItem<Weapon>(hero)) {
        if (const UnitDecour::WeaponEntry* entry = UnitDecour::Find(eTag(weapon->item.Text())))
            return entry->price.Get(0);
        xConsole::eWriter(kData) << "Weapon info [" << weapon->item.Text() << "] not found: unit_decor.xml ["
                                 << xEntity::Name(hero) << "]." << xConsole::endl;
    }
    xConsole::eWriter(kData) << "Current weapon not found [\"" << xEntity::Name(hero) << "\", id "
                             << int(hero ? hero->Id().Get() : 0) << "]." << xConsole::endl;
    return 0.0f;
}

bool Purchaser::PlaceOrder(xEntity::eEntity* hero, xEntity::eEntity* shop, CommodityKind type, const eTag& name)
{
    Trading::EntitySeller* seller = CheckedExtender<Trading::EntitySeller>(shop);
    Utils::CashCard* card = Unit::GetPersonalCashCard(hero);
    auto order = [&](const Trading::TradeOrderCallback& prototype) {
        if (seller && card)
            seller->MakeTradeOrder(name, type, card->keeper, prototype, hero);
        return true;
    };
    switch (type) {
    case Trading::kPotion:
        return order(Trading::BuyBottleOrderCallback(hero));
    case Trading::kWeapon:
        return order(Trading::BuyWeaponOrderCallback(hero));
    case Trading::kArmour:
        return order(Trading::BuyArmourOrderCallback(hero));
    case Trading::kAction:
        return order(Trading::BuyActionOrderCallback(hero));
    case Trading::kElixir:
        return order(Trading::BuyElixirOrderCallback(hero));
    case Trading::kArtefact:
        return order(Trading::BuyArtefactOrderCallback(hero));
    case Trading::kEnchant:
        return order(Trading::BuyEnchantOrderCallback(hero));
    default:
        ReportError(kBadType, "Udefined type <CommodityType>.");
        return false;
    }
}

}  // namespace Game::AI
