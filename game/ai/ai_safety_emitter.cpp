// The safety emitter: its emission, switches, stored form and reflection.
#include "game/ai/ai_safety_emitter.h"

#include <algorithm>

#include "base/console.h"
#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

// Keeps an emitter's switch, power and radius, and keeps its link to the safety field in step with
// them. Every path that alters a value ends by calling Changed on the link or, when switched off,
// Leave. A new emitter is active by default and so joins at once; MakeInstance and the end of a
// load then join or leave again to match the flag they were given.
SafetyEmitter::SafetyEmitter() { link_.Join(this); }

int SafetyEmitter::FastId()
{
    // Drawn once, at the first call, and shared by every emitter after that.
    static const int id = xEntity::NextFastId();
    return id;
}

void SafetyEmitter::OnNotify(xEntity::eNotify&)
{
    // The empty branch ends the chain for this code without telling the link.
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        link_.Changed();
    } else if (Notify<NC_NationalityChanged>()) {
        link_.Changed();
    } else if (Notify<NC_LevelChanged>()) {
        link_.Changed();
    }
}

// The level is added at each call and never written into power_: with power 5, a hero of level 3
// emits 8, while any other unit of level 3 emits 5. Store therefore never saves a power with the
// level in it.
float SafetyEmitter::GetEmissionPower() const
{
    // The level first: most emitters have none, and then need no classes.
    const xEntity::eEntity* owner = Owner();
    const Level* level = Extender<Level>(owner);
    if (level && EntityClasses::IsHero(owner))
        return power_ + static_cast<float>(level->CurrentLevel());
    return power_;
}

void SafetyEmitter::Activate()
{
    // active_ is not tested first, so Join also runs for an emitter that has already joined, as
    // when MakeInstance activates a newly built one.
    active_ = true;
    link_.Join(this);
    link_.Changed();
}

void SafetyEmitter::Deactivate()
{
    active_ = false;
    link_.Leave();
}

void SafetyEmitter::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // A null prototype, or one of another class, gives null here, and none of the emitter's own
    // values are written.
    const auto* base = dynamic_cast<const SafetyEmitter*>(prototype);
    if (!base)
        return;
    // Values equal to the prototype's are left out, so the stored form is complete only on top of
    // a copy of that prototype.
    if (active_ != base->active_)
        writer["is_active"] << active_;
    if (power_ != base->power_)
        writer["power"] << power_;
    if (radius_ != base->radius_)
        writer["radius"] << radius_;
}

void SafetyEmitter::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const SafetyEmitter*>(prototype);
    if (!source)
        return;
    // Power and radius are copied before Activate, so they are already in place when it signals
    // the change.
    power_ = source->power_;
    radius_ = source->radius_;
    if (source->active_)
        Activate();
    else
        Deactivate();
}

void SafetyEmitter::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Reading "is_active" only sets the flag. The link follows here, once the whole block is read,
    // so the order of the keys does not matter; an emitter stored as inactive leaves the field
    // that its constructor joined.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        // Joined as the flag read says.
        if (active_)
            link_.Join(this);
        else
            link_.Leave();
        link_.Changed();
        return;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    // Each value is accepted under two keys; Store writes the first of them.
    if (item.IsKey("is_active") || item.IsKey("isactive"))
        item >> active_;
    else if (item.IsKey("power") || item.IsKey("emissionpower"))
        item >> power_;
    else if (item.IsKey("radius") || item.IsKey("emissionradius"))
        item >> radius_;
    else
        SkipItem(item);
    link_.Changed();
}

void SafetyEmitter::RIX_Handle()
{
    // The edit works on a copy, so a refused value leaves the member alone: entering a radius of
    // 0.5 prints the message and keeps the old radius. NaN fails the comparison and is refused
    // too.
    float power = power_;
    if (xRix::Param("power", power) & xRix::eServeChanged) {
        if (power >= 0.0f)
            power_ = power;
        else
            xConsole::eWriter(3) << "Invalid value, uses: (power >= 0.0f)" << xConsole::endl;
    }
    float radius = radius_;
    if (xRix::Param("radius", radius) & xRix::eServeChanged) {
        if (radius >= 1.0f)
            radius_ = radius;
        else
            xConsole::eWriter(3) << "Invalid value, uses: (radius >= 1.0f)" << xConsole::endl;
    }
    link_.Changed();
    eExtender::RIX_Handle();
}

}  // namespace Game
