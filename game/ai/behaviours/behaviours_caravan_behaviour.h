#pragma once
// The caravans' behaviour ("behaviour.caravanbehaviour"): a caravan spawned
// by a spawner takes the gold its cargo table gives for its distance from
// its kingdom's first market, pays it in at a market (else a castle), and
// ends when neither takes it. Orders move it along waypoints.
//
//     Game::AI::NC_SpawnedBySpawner().Send(caravan);     // the cargo is loaded
//     const int32_t gold = Game::AI::CaravanBehaviour::CargoFor(250.0f);
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/behaviours_caravan_cargo.h"

namespace Game::AI {

class GAME_API CaravanBehaviour : public Behaviour {
public:
    static constexpr xDebug::eWhere kNoTargetWhere{"AI/Behaviours/CaravanBehaviour", 222};
    static constexpr const char* kNoTarget = "Caravan not found target position.";
    // The sound notification of a caravan that got its cargo.
    static constexpr int kCargoSound = 17;

    CaravanBehaviour();
    ~CaravanBehaviour() override;

    const char* GetTypeName() const override { return "caravanbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new CaravanBehaviour; }
    // Pays in at a market, else at a castle; neither: the caravan ends
    // (76) while alive.
    void OnWorkMotive(const char* endedTaskId) override;
    // In game mode: the cargo for the distance to the kingdom's first
    // market (the origin, reported, without one) is looted.
    void OnSpawnedBySpawner() override;

    // The parameters of the two attempts: flag true, "market"; flag true,
    // "castle".
    const PayDutyStaticParams& MarketParams() const { return market_; }
    const PayDutyStaticParams& CastleParams() const { return castle_; }

    // The cargo table, read from "/set/caravans.set" on the first call.
    static const std::vector<DistInfo>& CargoTable();
    // The gold of the first record whose bound is greater than the
    // distance; 0 when none is.
    static int32_t CargoFor(float distance);
    // Test seam: the table is empty and unread again.
    static void ForgetCargoTable();

private:
    PayDutyStaticParams market_;
    PayDutyStaticParams castle_;
};

}  // namespace Game::AI
