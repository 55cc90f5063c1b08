// The zone attack's id texts and its choice of candidates.
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"

#include "game/ai/ai_sensor.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

const char AttackEntityInZoneTask::kId[] = "AttackEntityInZoneTask";
const char AttackEntityInZoneTask::kNameKey[] = "#ai_AttackEntityInZoneTask";
const char AttackEntityInZoneTask::kIcon[] = "IMG_AttackEntityInZoneTask";

void AttackEntityInZoneTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        BasicTask::CollectCandidates(candidates, params);
        return;
    }
    const auto* zone = dynamic_cast<const AttackEntityInZoneStaticParams*>(params);
    const auto* sensor = Extender<Vision::Sensor>(Owner());
    if (!zone || !zone->IsValid() || !sensor)
        return;
    const float reach = zone->externalRadius * zone->externalRadius;
    for (xEntity::eEntity* enemy : sensor->Seen(Vision::Sensor::kEnemies)) {
        // A deleted entity's entry is null until the next update.
        if (!enemy)
            continue;
        const float dx = enemy->Position().x - zone->center.x;
        const float dy = enemy->Position().y - zone->center.y;
        if (dx * dx + dy * dy <= reach)
            candidates.push_back(enemy);
    }
}

}  // namespace Game::AI
