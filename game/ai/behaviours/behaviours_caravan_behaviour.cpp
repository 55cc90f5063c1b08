// The caravans' behaviour: its tasks, its decision and its cargo.
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"

#include <cmath>

#include "base/console.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_waypoint_timid_task.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_entity_sound.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/scene/scene.h"

namespace Game::AI {
namespace {

// The kingdom's first market in the building observer's order.
const xEntity::eEntity* OwnMarket(const xEntity::eEntity* caravan)
{
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return nullptr;
    // The first match wins even if another market is nearer, so the order of the buildings decides
    // the distance and with it the gold.
    for (const xEntity::eEntity* building : observer->Buildings())
        if (building && Diplomacy::EntitiesHaveRelation(caravan, building, Diplomacy::same) &&
            EntityClasses::IsMarket(building))
            return building;
    return nullptr;
}

}  // namespace

CaravanBehaviour::CaravanBehaviour()
{
    // The golem strategy gets only the waypoint task, for orders; the everyday one gets only the
    // payment.
    AddTask(kGolem, new WaypointTimidTask);
    AddTask(kEveryday, new PayDutyTask);
    // Both parameter sets are filled once here and reused by every work motive; they differ only
    // in the building class.
    market_.flag = true;
    market_.buildingClasses = {EntityClasses::Tags().market};
    castle_.flag = true;
    castle_.buildingClasses = {EntityClasses::Tags().castle};
}

CaravanBehaviour::~CaravanBehaviour() = default;

void CaravanBehaviour::OnWorkMotive(const char*)
{
    // The order matters: a successful attempt has already started its task, and the short circuit
    // then keeps the castle from being tried as well.
    if (TryEveryday(*this, PayDutyTask::kId, &market_) || TryEveryday(*this, PayDutyTask::kId, &castle_))
        return;
    // Reached only when neither building takes the payment. The check keeps a caravan that is no
    // longer active from being told to die again.
    if (xEntity::eEntity* caravan = Owner(); caravan && UnitDeath::IsActive(caravan))
        NC_Die().Send(caravan);
}

void CaravanBehaviour::OnSpawnedBySpawner()
{
    xEntity::eEntity* caravan = Owner();
    if (!caravan || !xScene::eScene::the || !xScene::eScene::the->GameMode())
        return;
    // The origin stays the target when the kingdom has no market, so the cargo then depends on the
    // caravan's distance from (0, 0).
    Vec3 target(0.0f, 0.0f, 0.0f);
    if (const xEntity::eEntity* market = OwnMarket(caravan)) {
        target = market->Position();
    } else {
        // The console lines complain in Russian that a caravan was spawned on a map without a
        // market.
        for (const char* line : {"Блин! Ну разве так можно?", "Почему караван заспавнился когда на карте нет рынка?",
                                 "Всё, надоело, сейчас упаду ..."})
            xConsole::eWriter(3) << line << xConsole::endl;
        ReportError(kNoTargetWhere, kNoTarget);
    }
    const Vec3& at = caravan->Position();
    const float dx = at.x - target.x;
    const float dy = at.y - target.y;
    // Only x and y count: a caravan at (30, 40) with its market at (0, 0) is 50 away, whatever
    // their z.
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The amount may be 0, when the distance reaches beyond the table's bounds.
    if (Unit* unit = Extender<Unit>(caravan))
        unit->OnLootGold(float(CargoFor(distance)));
    // The sound is sent even when the cargo is 0 or the caravan has no Unit extender.
    Sound::NotifyEntitySound(caravan, kCargoSound);
}

}  // namespace Game::AI
