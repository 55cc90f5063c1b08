// The tax collector's errand.
#include "game/ai/tasks/tasks_collect_duty_task.h"

#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game::AI {
namespace {

// Whether another tax collector visits the building.
bool TakenByAnother(const Home& home, const xEntity::eEntity* unit)
{
    // The class test alone would also match this unit's own visit, so a building it already visits
    // stays open to it.
    static const eTag taxer("taxer");
    return home.HasVisitorOfClass(taxer) && !home.IsVisitor(unit);
}

}  // namespace

const char CollectDutyTask::kId[] = "CollectDutyTask";
const char CollectDutyTask::kNameKey[] = "#ai_CollectDutyTask";
const char CollectDutyTask::kIcon[] = "IMG_CollectDutyTask";

void CollectDutyTask::CollectBuildings(CandidateList& candidates, StaticParams*)
{
    xEntity::eEntity* unit = Owner();
    const Unit* collector = Extender<Unit>(unit);
    BuildingObserver* observer = BuildingObserver::Get();
    if (!collector || !collector->HasTaxCard() || !observer)
        return;
    const OwnBuildings usable(unit);
    const BuildingUseRecord::Card card(collector->taxCard);
    // The two lists run in parallel: record i describes building i. The loop takes its count from
    // the buildings, so the records must be at least as many.
    const std::vector<BuildingUseRecord>& records = observer->UseRecords();
    const std::vector<xEntity::eEntity*>& buildings = observer->Buildings();
    // Read once: the candidates grow meanwhile.
    const BuildingUseRecord* const uses = records.data();
    xEntity::eEntity* const* const listed = buildings.data();
    for (size_t i = 0, count = buildings.size(); i < count; ++i) {
        // The money first: most buildings have none to collect.
        const BuildingUseRecord& use = uses[i];
        // Written as a negated comparison so that a NaN amount is refused too. With the minimum of
        // 1, a machine holding 0.99 is skipped and one holding 1.0 passes.
        if (!use.keepsMoney || !(use.money >= kMinCollectMoney) || !usable.Usable(use) ||
            !use.Accepts(card))
            continue;
        // Of a building, so a castle is one of that class.
        if (use.Is(BuildingUseRecord::kCastle) || use.Is(BuildingUseRecord::kTowerGuard))
            continue;
        // A building without a home is not a candidate. An unvisited one is accepted without
        // searching its visitors.
        if (use.home && (!use.visited || !TakenByAnother(*use.home, unit)))
            candidates.push_back(listed[i]);
    }
}

bool CollectDutyTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("buildingclass"))
        return false;
    // The block is read past and the key reported as handled, so loading goes on with the next
    // key.
    item.Reader().SkipBlock(true);
    return true;
}

}  // namespace Game::AI
