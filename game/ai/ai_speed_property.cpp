// The speed property and the speed factor record.
#include "game/ai/ai_speed_property.h"

#include <cmath>

#include "base/format.h"
#include "game/ai/ai_mover.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// Scales a unit's speed by multiplying one stored factor, so that several effects can overlap and
// end in any order. Both the static calls and the SpeedFactor records end in Change, which edits
// the entity's own property and then tells its mover. Reading falls back to a shared default,
// while changing needs an own property, so Create must come before the first Apply. The property
// saves the combined factor, and each record saves its own factor and whether it is in force.
constexpr xDebug::eWhere kFactorWhere{"AI/SpeedProperty", 1};

}  // namespace

const xEntity::eProperty::eIR_Info SpeedProperty::ir_info("speed_property",
                                                          []() -> xEntity::eProperty* { return new SpeedProperty; });

const SpeedProperty& SpeedProperty::Default()
{
    // Stands for every entity without its own; nothing writes to it.
    static const SpeedProperty shared;
    return shared;
}

SpeedProperty* SpeedProperty::Find(const xEntity::eEntity* entity)
{
    return entity ? static_cast<SpeedProperty*>(entity->Properties()->E_Get(ir_info.id)) : nullptr;
}

const SpeedProperty* SpeedProperty::Get(const xEntity::eEntity* entity)
{
    const SpeedProperty* own = Find(entity);
    return own ? own : &Default();
}

SpeedProperty* SpeedProperty::Create(xEntity::eEntity* entity)
{
    if (SpeedProperty* own = Find(entity))
        return own;
    // Made through the registered name, whose factory returns a SpeedProperty; the static_cast
    // relies on that.
    auto* made = static_cast<SpeedProperty*>(eProperty::E_Create(ir_info.name));
    entity->CreateProperties()->E_Add(made);
    return made;
}

void SpeedProperty::Change(float factor, bool divide, xEntity::eEntity* entity)
{
    SpeedProperty* own = Find(entity);
    if (!own)
        return;
    // Either would leave a factor that is not a number, and a unit that
    // never walks again.
    if (factor == 0.0f || !std::isfinite(factor)) {
        ReportError(kFactorWhere, (format("Speed factor %1% refused") % factor).str());
        return;
    }
    // With 1.5 and then 2 applied the factor is 3; removing 1.5 leaves 2, and removing 2 leaves 1.
    // The snap below also swallows a single small change: 1.005 applied to 1 stays 1.
    own->factor_ = divide ? own->factor_ / factor : own->factor_ * factor;
    // Changes that cancel out end at exactly 1.
    if (std::fabs(own->factor_ - 1.0f) <= 0.01f)
        own->factor_ = 1.0f;
    // Told last, so the mover reads the new factor.
    if (AI::eIMover* mover = AI::eIMover::Get(entity))
        mover->OnSpeedChanged();
}

void SpeedProperty::ApplyFactor(float factor, xEntity::eEntity* entity) { Change(factor, false, entity); }

void SpeedProperty::RemoveFactor(float factor, xEntity::eEntity* entity) { Change(factor, true, entity); }

bool SpeedProperty::Stores(const eResource*) const
{
    // Must use the same tests as Store, or a changed property could be left out or an empty one
    // written.
    return moving_ != Default().moving_ || std::fabs(factor_ - Default().factor_) > 1e-5f;
}

void SpeedProperty::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    // The key stands alone without a value: its presence means the opposite of the default, which
    // is how Load reads it.
    if (moving_ != Default().moving_)
        writer["moving"];
    if (std::fabs(factor_ - Default().factor_) > 1e-5f)
        writer["speed_factor"] << factor_;
}

void SpeedProperty::Load(xIo::xSdl::eReader& reader)
{
    // A missing key leaves its field as it was. The factor is set directly, without Change's
    // check, snap or call to the mover.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("speed_factor"))
            factor_ = reader.GetFloat();
        else if (it.IsKey("moving"))
            moving_ = !Default().moving_;
        else
            SkipItem(it);
    }
}

void SpeedProperty::MakeInstance(const eResource* source, unsigned long)
{
    if (const auto* other = dynamic_cast<const SpeedProperty*>(source)) {
        moving_ = other->moving_;
        factor_ = other->factor_;
    }
}

void SpeedFactor::Apply(xEntity::eEntity* entity)
{
    if (!lock_)
        return;
    // Flips even when the entity has no property and the factor changes nothing, so the property
    // should exist before Apply; one created in between would be divided by Remove without having
    // been multiplied.
    lock_ = false;
    SpeedProperty::ApplyFactor(factor_, entity);
}

void SpeedFactor::Remove(xEntity::eEntity* entity)
{
    if (lock_)
        return;
    lock_ = true;
    SpeedProperty::RemoveFactor(factor_, entity);
}

void SpeedFactor::Store(xIo::xSdl::eWriter& writer) const
{
    writer["factor"] << factor_;
    writer["is_lock"] << int(lock_ ? 1 : 0);
}

void SpeedFactor::Load(xIo::xSdl::eReader& reader)
{
    // Restores the record alone and does not touch an entity: the property's saved factor already
    // includes an effect in force.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("factor"))
            factor_ = reader.GetFloat();
        else if (it.IsKey("is_lock"))
            lock_ = reader.GetBool();
        else
            SkipItem(it);
    }
}

}  // namespace Game
