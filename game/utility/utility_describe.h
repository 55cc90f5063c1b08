#pragma once
// Small helpers of the game's extenders: an entity described for reports,
// the quant subscription switched on and off, and deadlines on the quant
// clock.
//
//     Game::ReportError(where, Utility::DescribeEntity(unit) + " lost its grave");
//     Utility::SetQuantNotify(this, false);        // no more NC_Quant here
//     Utility::QuantTimer timer;
//     Utility::QuantTimer::Start(timer, 2.0f);     // two seconds from now
//     if (timer.Expired()) ...                     // true once, then stopped
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
class eExtender;
}  // namespace xEntity

namespace Utility {

// "entity{name = '<prototype>', actor_id = '<actor>', entity_id = '<id>'}";
// "entity{name = 'NULL', id = 'NULL'}" for null.
GAME_API string DescribeEntity(const xEntity::eEntity* entity);

// Switches the extender's NC_Quant subscription on or off.
GAME_API void SetQuantNotify(xEntity::eExtender* extender, bool on);

// trunc(seconds x 1000) milliseconds: 0 for a negative or NaN time, at most
// 4e9 (46 days).
GAME_API uint32_t QuantSteps(float seconds);

// A deadline on the quant clock in milliseconds; 0 when stopped.
struct GAME_API QuantTimer {
    // Deadline: the current quant time + trunc(seconds x 1000).
    static void Start(QuantTimer& timer, float seconds);
    void Stop() { deadline = 0; }
    bool IsSet() const { return deadline != 0; }
    // Whether the deadline is set and reached; an expired timer stops.
    bool Expired();
    // True for a stopped timer too; otherwise as Expired.
    bool IsExpired();
    // The stored form: seconds left (0 once reached), -1 when stopped.
    float Left() const;
    // The stored form back to the millisecond (StoredMilliseconds): stopped
    // for a negative or NaN value.
    void FromLeft(float seconds);

    uint32_t deadline = 0;
};

}  // namespace Utility
