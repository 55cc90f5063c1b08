// The prime cost: its reflected value and its stored form, both refusing a
// negative cost.
#include "game/extenders/extenders_entity_prime_cost.h"

#include "base/debug.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Keeps one number per entity, its cost, and lets other code read it through CostOf without
// knowing whether the entity has this extender. A new value from RIX_Handle or LoadIt is tested
// before it reaches the field, so a refused one leaves the former cost in place. Store leaves out
// a cost equal to the prototype's and relies on MakeInstance to bring it back.
constexpr xDebug::eWhere kBadPrimeCost{"EntityExtenders/EntityPrimeCost", 55};
constexpr xDebug::eWhere kBadCost{"EntityExtenders/EntityPrimeCost", 92};

}  // namespace

int EntityPrimeCost::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

float EntityPrimeCost::CostOf(const xEntity::eEntity* entity)
{
    // A null entity also yields no extender, so 0 can mean no entity, no extender or a cost of
    // zero.
    const EntityPrimeCost* cost = Extender<EntityPrimeCost>(entity);
    return cost ? cost->cost_ : 0.0f;
}

void EntityPrimeCost::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    }
}

void EntityPrimeCost::RIX_Handle()
{
    // The edit works on a copy, so a negative entry never reaches cost_.
    float cost = cost_;
    if (xRix::Param("prime cost", cost) & xRix::eServeChanged) {
        if (cost >= 0.0f)
            cost_ = cost;
        else
            xDebug::Warning(0, kBadPrimeCost, "Invalid prime cost, uses (prime cost >= 0.0f).");
    }
    eExtender::RIX_Handle();
}

void EntityPrimeCost::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const EntityPrimeCost*>(prototype);
    // Without a prototype of this class there is nothing to fall back on, so the cost is written
    // even when it is 0.
    if (!base || cost_ != base->cost_)
        writer["cost"] << cost_;
}

void EntityPrimeCost::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const EntityPrimeCost*>(prototype))
        cost_ = source->cost_;
}

void EntityPrimeCost::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("cost")) {
        float cost = 0.0f;
        item >> cost;
        // NaN is no cost either: it fails the test.
        if (cost >= 0.0f)
            cost_ = cost;
        else
            xDebug::Warning(0, kBadCost, "Invalid cost, uses (cost >= 0.0f).");
        // A refused cost has been read from the file too, so the item ends here either way.
        return;
    }
    eExtender::LoadIt(item);
    SkipItem(item);
}

}  // namespace Game
