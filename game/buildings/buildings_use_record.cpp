// The building's use record: gathered from its parts, read by the scans.
#include "game/buildings/buildings_use_record.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"

namespace Game {

// Fills a building's use record in one pass over its parts, its cash machine and its seller's
// offers. GatherUse writes use_ and the list useWares_ that the record points into, links the
// watches that tell of later moves, and clears stale last. PartChanged leads from an owner to its
// building and does nothing when there is none. MachineAccepts decides for cards the record cannot
// settle alone; it dereferences the building and its machine, so Accepts calls it only when
// hasMachine is set.
bool BuildingUseRecord::MachineAccepts(const Utils::CashCard& card) const
{
    return building->cashMachine->Accepts(card);
}

static_assert(sizeof(BuildingUseRecord) <= 128, "a use record is at most 128 bytes, what every scan tests in 64");

void Building::PartChanged(const xEntity::eEntity* owner)
{
    if (const Building* building = Extender<Building>(owner))
        building->PartChanged();
}

// Const for its callers, although it rewrites the record, the ware list and the watches. Each
// field is assigned anew, also when its part is gone, so nothing of an earlier gathering remains.
void Building::GatherUse() const
{
    BuildingUseRecord& use = use_;
    const OwnExtenders& parts = own_;
    use.nationality = parts.nationality;
    use.hasNationality = parts.nationality != nullptr;
    use.kingdom = parts.nationality ? parts.nationality->FatherLand().tag : eTag();
    use.alive = !parts.death || parts.death->IsAlive();
    use.home = parts.home;
    use.visited = parts.home && !parts.home->Visitors().empty();

    uint8_t marked = 0;
    if (const EntityClasses* classes = parts.classes) {
        const EntityClasses::Names& tags = EntityClasses::Tags();
        const std::pair<const eTag&, BuildingUseRecord::Class> marks[] = {
            {tags.castle, BuildingUseRecord::kCastle},
            {tags.towerGuard, BuildingUseRecord::kTowerGuard},
            {tags.hallLords, BuildingUseRecord::kHallOfLords},
            {tags.tavern, BuildingUseRecord::kTavern},
        };
        // The marks are single bits, so a building of several classes keeps them all: castle and
        // tavern give 1 | 8 = 9. The four marks fill the record's 4-bit field, which has no room
        // for a fifth.
        for (const auto& [tag, mark] : marks)
            if (classes->Has(tag))
                marked |= mark;
    }
    use.classes = marked;

    const Utils::CashMachine* machine = cashMachine.get();
    use.hasMachine = machine != nullptr;
    const TreasureKeeper* keeper = machine ? machine->GetAccount(Utils::CashCard::kTax) : nullptr;
    // Money is 0 both for an empty tax account and for none at all; keepsMoney tells the two
    // apart.
    use.keepsMoney = keeper != nullptr;
    use.money = keeper ? keeper->Get(0) : 0.0f;
    use.acceptedCounts = 0;
    for (size_t kind = 0; kind < 2; ++kind) {
        const std::vector<eTag>* accepted = machine ? &machine->Accepted(int(kind)) : nullptr;
        const size_t count = accepted ? accepted->size() : 0;
        use.accepted[kind] = count > 0 ? accepted->front() : eTag();
        // One tax class and three personal ones give 1 | (2 << 2) = 9. Accepts then reads 1 for
        // tax and compares the kept class, but 2 for personal and asks the machine.
        use.acceptedCounts |= uint8_t(std::min<size_t>(count, 2) << (2 * kind));
    }

    // Its moves are watched where they are told: in the skeleton's root,
    // or without one the owner's own watches (either for a new skeleton).
    xEntity::eEntity* owner = Owner();
    use.at = owner ? owner->Position() : Vec3(0.0f, 0.0f, 0.0f);
    if (owner)
        owner->WatchPlacement(placeWatch_);
    // Without a root the watch is unlinked, or it could stay on the bone of a skeleton the owner
    // no longer has.
    if (xBone::eBone* root = owner ? owner->RootBone() : nullptr)
        root->Watch(rootWatch_);
    else
        rootWatch_.Unlink();

    use.building = const_cast<Building*>(this);
    use.inBuild = in_build;
    use.usable = !in_build && UsableIn(GetState());

    use.seller = parts.seller;
    use.hasSeller = parts.seller != nullptr;
    use.pricedAlike = true;
    std::vector<BuildingWare>& wares = useWares_;
    wares.clear();
    size_t priced = 0;
    for (size_t index = 0; index < BuildingUseRecord::kTypes; ++index) {
        const auto type = Trading::CommodityKind(BuildingUseRecord::kFirstType + int(index));
        // A type's offers end where the next type's begin. Three offers of the first type, none of
        // the second and two of the third give 0, 3, 3, 5; the cap keeps the offsets within a
        // byte.
        use.first[index] = uint8_t(std::min(wares.size(), BuildingUseRecord::kMostWares));
        // NaN while no price is a number: no test of it holds.
        float cheapest = std::numeric_limits<float>::quiet_NaN();
        if (parts.seller)
            for (const Trading::Commodity* commodity : parts.seller->GetOrders(type, true)) {
                if (!commodity)
                    continue;
                use.pricedAlike = use.pricedAlike && commodity->PricedAlike();
                const float price = commodity->cost.value.Get(0);
                wares.push_back({price, commodity->id.value});
                // A comparison with NaN is false, so the first real price enters through the
                // second half of the test. Prices NaN, 40, 25 leave NaN, then 40, then 25; the NaN
                // offer is still listed among the wares.
                if (price < cheapest || (std::isnan(cheapest) && !std::isnan(price)))
                    cheapest = price;
            }
        // Experience takes no slot, so the types after it move down by one. PricedAt makes the
        // same shift when reading, and the two have to change together.
        if (type != Trading::kExperience)
            use.cheapest[priced++] = cheapest;
    }
    // This extra entry closes the last type's range, which Wares reads as first[index + 1].
    use.first[BuildingUseRecord::kTypes] = uint8_t(std::min(wares.size(), BuildingUseRecord::kMostWares));
    // Taken only after the last push_back, which may move the vector's storage. For the same
    // reason, spans handed out before this gathering no longer hold.
    use.wares = wares.data();
    // A record of more offers than it lists is never read for them.
    if (wares.size() > BuildingUseRecord::kMostWares)
        use.pricedAlike = false;
    use.stale = false;
}

}  // namespace Game
