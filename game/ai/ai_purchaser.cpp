// The purchaser's tables, the possession shares and the ranking.
#include "game/ai/ai_purchaser.h"

#include <algorithm>

#include "game/ai/ai_settings.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game::AI {

// Ranks what a hero should shop for by comparing the share of value it has in each purchase type
// with the share its settings ask for. Load fills the necessities and limits and derives the
// weights; Shares values the hero's possessions on the same scale and recounts owned; Rank
// subtracts the two and sorts. A ranking also clears the hero memo and refreshes the costs of worn
// armour and weapon, so it must precede the choices that compare with them. Before Load, the limit
// of 0 excludes every type.
Purchaser::Purchaser()
{
    necessity.fill(kNecessityMin);
    limit.fill(0);
    weight.fill(0.0f);
    owned.fill(0);
}

Purchaser::Purchaser(const Purchaser& other) : necessity(other.necessity), limit(other.limit), weight(other.weight)
{
    owned.fill(0);
}

Purchaser& Purchaser::operator=(const Purchaser& other)
{
    // The owned counts, current costs and hero memo of this object stay as they were until its
    // next ranking.
    necessity = other.necessity;
    limit = other.limit;
    weight = other.weight;
    return *this;
}

void Purchaser::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("typenecessity")) {
            SkipItem(item);
            continue;
        }
        // Entries: a type, a necessity and an optional limit.
        while (reader.Test(xIo::xSdl::lexIdent)) {
            // "potion_health medium 3" sets necessity 2 and limit 3 for type 10; without the
            // number the limit is -1, which means none. A type named twice keeps its last entry.
            const PurchaseType type = PurchaseTypeOf(eTag(reader.GetIdent(true).c_str()));
            if (!reader.Test(xIo::xSdl::lexIdent))
                break;
            const Necessity level = NecessityOf(eTag(reader.GetIdent(true).c_str()));
            int32_t count = -1;
            if (reader.Test(xIo::xSdl::lexInt))
                count = reader.GetInt();
            // Unknown names are dropped only after the whole entry is read, so the reader already
            // stands at the next one.
            if (type == kPurchaseNone || level < 0)
                continue;
            necessity[size_t(type)] = level;
            limit[size_t(type)] = count;
        }
        SkipItem(item);
    }
    float sum = 0.0f;
    for (PurchaseType type = 0; type < kPurchaseTypes; ++type)
        sum += weight[size_t(type)] = NecessityWeight(necessity[size_t(type)]);
    // Necessities max, high and lower sum to 2 and become 0.5, 0.375 and 0.125. When every type is
    // at min the sum is 0 and the weights stay 0.
    if (sum > 0.0f)
        for (float& each : weight)
            each *= 1.0f / sum;
}

std::array<float, kPurchaseTypes> Purchaser::Shares(xEntity::eEntity* hero)
{
    std::array<float, kPurchaseTypes> share{};
    owned.fill(0);
    share[kPurchaseMoney] = Unit::PersonalCardGold(hero);
    if (const VhInventory* inventory = Extender<VhInventory>(hero))
        for (const auto& item : inventory->Items(0))
            if (const auto* bottle = dynamic_cast<const Bottle*>(item.get())) {
                const int type = int(bottle->GetPurchaseNeed());
                // The need becomes an array index below, so a bottle with none of the twenty types
                // is passed over.
                if (type < 0 || type >= kPurchaseTypes)
                    continue;
                share[size_t(type)] += bottle->cost.Get(0);
                ++owned[size_t(type)];
            }
    currentArmour_ = CurrentArmourCost(hero);
    currentWeapon_ = CurrentWeaponCost(hero);
    // A negative cost leaves the share as it is; otherwise the worn price replaces what the
    // bottles added for this type.
    if (currentArmour_ >= 0.0f)
        share[kPurchaseArmour] = currentArmour_;
    if (currentWeapon_ >= 0.0f)
        share[kPurchaseWeapon] = currentWeapon_;
    share[kPurchaseAction] = Settings::purchaseActionCost;
    float sum = 0.0f;
    for (const float each : share)
        sum += each;
    // Brings the shares to a sum of 1, like the weights: values of 300, 100 and 100 become 0.6,
    // 0.2 and 0.2.
    if (sum > 0.0f)
        for (float& each : share)
            each *= 1.0f / sum;
    return share;
}

Purchaser::RankedList Purchaser::RankPurchaseTypes(xEntity::eEntity* hero)
{
    const RankedArray ranked = Rank(hero);
    return RankedList(ranked.begin(), ranked.end());
}

Purchaser::RankedArray Purchaser::Rank(xEntity::eEntity* hero)
{
    // Asked again after each ranking.
    hero_.named = nullptr;
    hero_.holder = nullptr;
    // Must come before the loop, which tests the limits against the counts made here.
    const std::array<float, kPurchaseTypes> share = Shares(hero);
    RankedArray ranked;
    for (PurchaseType type = 0; type < kPurchaseTypes; ++type) {
        const int32_t most = limit[size_t(type)];
        // With a limit of 3, two owned keep the type in and three exclude it; 0 excludes it at
        // once.
        const bool excluded = most != -1 && (most == 0 || most <= owned[size_t(type)]);
        // A weight of 0.5 and a share of 0.2 leave a deficit of 0.3. A type held beyond its weight
        // goes negative but stays ranked.
        ranked[size_t(type)] =
            excluded ? Ranked(0.0f, kPurchaseNone) : Ranked(weight[size_t(type)] - share[size_t(type)], type);
    }
    // The weights follow the necessities, so "greater weight first" is
    // "lower necessity first"; excluded entries go last. The type ends
    // every tie, so the order is total and needs no stable sort.
    std::sort(ranked.begin(), ranked.end(), [this](const Ranked& a, const Ranked& b) {
        if ((a.second == kPurchaseNone) != (b.second == kPurchaseNone))
            return b.second == kPurchaseNone;
        // Two excluded entries count as equal; std::sort needs false in both directions for them.
        if (a.second == kPurchaseNone)
            return false;
        const Necessity na = necessity[size_t(a.second)];
        const Necessity nb = necessity[size_t(b.second)];
        // Necessity outranks deficit: a "max" type at -0.1 still comes before a "high" one at 0.4.
        if (na != nb)
            return na < nb;
        if (a.first != b.first)
            return a.first > b.first;
        return a.second < b.second;
    });
    return ranked;
}

}  // namespace Game::AI
