// The safety field's writers: joining, leaving, and their turns in an
// update.
#include <algorithm>

#include "game/ai/ai_safety_emitter.h"
#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_safety_source.h"
#include "game/ai/internal/ai_safety_sources.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "scene/entity/entity.h"

namespace Game {

void SafetySourceLink::Join(SafetyEmitter* emitter)
{
    if (SafetyField* field = field_ ? nullptr : SafetyField::SE_Find())
        field->Join(*this, emitter, nullptr);
}

void SafetySourceLink::Join(eEventable* receiver)
{
    if (SafetyField* field = field_ ? nullptr : SafetyField::SE_Find())
        field->Join(*this, nullptr, receiver);
}

void SafetySourceLink::Leave()
{
    if (field_)
        field_->Leave(*this);
}

void SafetySourceLink::Changed()
{
    if (field_)
        field_->Changed(*this);
}

void SafetyField::Join(SafetySourceLink& link, SafetyEmitter* emitter, ::eEventable* receiver)
{
    Source source;
    source.link = &link;
    source.emitter = emitter;
    source.receiver = receiver;
    link.field_ = this;
    link.index_ = sources_.size();
    sources_.push_back(std::move(source));
}

void SafetyField::Leave(SafetySourceLink& link)
{
    // The slot is emptied, so that leaving costs the same wherever it
    // stands; the empty slots go at the end of an update, or once they are
    // half the array.
    sources_[link.index_] = Source();
    link.field_ = nullptr;
    ++gaps_;
    if (!walking_ && gaps_ * 2 > sources_.size())
        Compact();
}

void SafetyField::Changed(SafetySourceLink& link) { sources_[link.index_].state = Source::kUnread; }

void SafetyField::Compact()
{
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const Source& s) { return !s.link; }),
                   sources_.end());
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i].link->index_ = i;
    gaps_ = 0;
}

bool SafetyField::Read(Source& source)
{
    const SafetyEmitter& emitter = *source.emitter;
    const xEntity::eEntity* owner = emitter.Owner();
    source.owner = owner;
    // Prototypes are joined too, but stand nowhere; the nationality is
    // read once the owner stands in the scene.
    if (!emitter.IsActive() || !owner || !owner->Spawned())
        return false;
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (!nationality)
        return false;
    source.kingdom = nationality->descriptor;
    source.radius = emitter.Radius();
    source.power = emitter.Power();
    source.state = Extender<Level>(owner) ? Source::kReadLevelled : Source::kRead;
    return true;
}

void SafetyField::WriteSources(eEvent& event)
{
    const bool nested = walking_;
    walking_ = true;
    // Writers joining meanwhile write from the next update on; a
    // receiver's turn may make the array move, so no reference is kept
    // across it.
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i) {
        Source& source = sources_[i];
        if (source.receiver) {
            source.receiver->HandleEvent(event);
            continue;
        }
        if (!source.emitter)
            continue;
        if (source.state == Source::kUnread && !Read(source))
            continue;
        // An owner read standing stands until it is destroyed, and the
        // emitter leaves with it: only its place is read again.
        const float power = source.state == Source::kReadLevelled ? source.emitter->GetEmissionPower() : source.power;
        EmitWeighed(source.kingdom, source.owner->Position(), source.radius, power);
    }
    walking_ = nested;
    if (!nested && gaps_ != 0)
        Compact();
}

}  // namespace Game
