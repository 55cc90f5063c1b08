// The building's use record: gathered from its parts, read by the scans.
#include "game/buildings/buildings_use_record.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"

namespace Game {

bool BuildingUseRecord::MachineAccepts(const Utils::CashCard& card) const { return machine->AcceptsCard(card); }

void Building::PartChanged(const xEntity::eEntity* owner)
{
    if (const Building* building = Extender<Building>(owner))
        building->PartChanged();
}

void Building::GatherUse() const
{
    BuildingUseRecord& use = use_;
    const OwnExtenders& parts = own_;
    use.nationality = parts.nationality;
    use.kingdom = parts.nationality ? parts.nationality->descriptor.tag : eTag();
    use.alive = !parts.death || parts.death->IsAlive();
    use.home = parts.home;
    use.visited = parts.home && !parts.home->Visitors().empty();

    use.classes = 0;
    if (const EntityClasses* classes = parts.classes) {
        const EntityClasses::Names& tags = EntityClasses::Tags();
        const std::pair<const eTag&, BuildingUseRecord::Class> marks[] = {
            {tags.castle, BuildingUseRecord::kCastle},
            {tags.towerGuard, BuildingUseRecord::kTowerGuard},
            {tags.hallLords, BuildingUseRecord::kHallOfLords},
            {tags.tavern, BuildingUseRecord::kTavern},
        };
        for (const auto& [tag, mark] : marks)
            if (classes->Has(tag))
                use.classes |= mark;
    }

    const Utils::CashMachine* machine = cashMachine.get();
    use.machine = machine;
    const TreasureKeeper* keeper = machine ? machine->Keeper() : nullptr;
    use.keepsMoney = keeper != nullptr;
    use.money = keeper ? keeper->Get(0) : 0.0f;
    for (size_t kind = 0; kind < 2; ++kind) {
        const std::vector<eTag>& accepted = machine ? machine->Accepted(int(kind)) : std::vector<eTag>();
        const size_t kept = std::min(accepted.size(), BuildingUseRecord::kAccepted);
        std::copy_n(accepted.begin(), kept, use.accepted[kind].begin());
        use.acceptedCount[kind] = uint8_t(std::min(accepted.size(), BuildingUseRecord::kAccepted + 1));
    }

    use.building = const_cast<Building*>(this);
    use.inBuild = in_build;
    use.state = int8_t(in_build ? kNone : GetState());
    use.usable = !in_build && use.state != kBuilding && use.state != kVeryBroken;

    use.seller = parts.seller;
    use.pricedAlike = true;
    std::vector<BuildingWare>& wares = useWares_;
    wares.clear();
    for (size_t index = 0; index < BuildingUseRecord::kTypes; ++index) {
        use.first[index] = uint16_t(wares.size());
        // NaN while no price is a number: no test of it holds.
        float cheapest = std::numeric_limits<float>::quiet_NaN();
        if (parts.seller) {
            const auto type = Trading::CommodityType(BuildingUseRecord::kFirstType + int(index));
            for (const Trading::Commodity* commodity : parts.seller->GetOrders(type, true)) {
                if (!commodity)
                    continue;
                use.pricedAlike = use.pricedAlike && commodity->PricedAlike();
                const float price = commodity->price.Get(0);
                wares.push_back({price, commodity->NameTag(), commodity});
                if (price < cheapest || (std::isnan(cheapest) && !std::isnan(price)))
                    cheapest = price;
            }
        }
        use.cheapest[index] = cheapest;
    }
    use.first[BuildingUseRecord::kTypes] = uint16_t(wares.size());
    use.wares = wares.data();
    // A record of more offers than it can index is never read for them.
    if (wares.size() > 0xFFFF)
        use.pricedAlike = false;
    use.stale = false;
}

}  // namespace Game
