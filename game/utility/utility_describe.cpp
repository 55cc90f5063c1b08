// Entity descriptions, the quant switch and quant deadlines.
#include "game/utility/utility_describe.h"

#include <cmath>

#include "base/format.h"
#include "game/utility/utility_deadline.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender.h"

namespace Utility {

string DescribeEntity(const xEntity::eEntity* entity)
{
    if (!entity)
        return "entity{name = 'NULL', id = 'NULL'}";
    const unsigned actor = unsigned(entity->ActorId());
    const unsigned id = unsigned(entity->Id());
    return (format("entity{name = '%1%', actor_id = '%2%', entity_id = '%3%'}") % xEntity::Name(entity) % actor % id)
        .str();
}

void SetQuantNotify(xEntity::eExtender* extender, bool on)
{
    if (extender)
        extender->QuantUse(on);
}

uint32_t QuantSteps(float seconds)
{
    const float ms = std::trunc(seconds * 1000.0f);
    if (!(ms > 0.0f))
        return 0;
    return ms < 4.0e9f ? uint32_t(ms) : 4000000000u;
}

void QuantTimer::Start(QuantTimer& timer, float seconds)
{
    // A deadline of 0 means stopped: one that lands there is a step later.
    timer.deadline = eQuantImpl::current + QuantSteps(seconds);
    if (timer.deadline == 0)
        timer.deadline = 1;
}

bool QuantTimer::IsExpired() { return deadline == 0 || Expired(); }

bool QuantTimer::Expired()
{
    // Compared by unsigned difference: the clock wraps.
    if (deadline == 0 || int32_t(eQuantImpl::current - deadline) < 0)
        return false;
    deadline = 0;
    return true;
}

float QuantTimer::Left() const
{
    if (deadline == 0)
        return -1.0f;
    const int32_t left = int32_t(deadline - eQuantImpl::current);
    return left <= 0 ? 0.0f : StoredSeconds(left);
}

void QuantTimer::FromLeft(float seconds)
{
    if (!(seconds >= 0.0f)) {
        Stop();
        return;
    }
    // What Left stored, to the millisecond: rounded and held within the
    // clock's reach, where Start cuts and reaches past it.
    deadline = eQuantImpl::current + uint32_t(StoredMilliseconds(seconds));
    if (deadline == 0)
        deadline = 1;
}

}  // namespace Utility
