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
    source.state = receiver ? Source::kReceiver : Source::kUnread;
    link.field_ = this;
    link.index_ = sources_.size();
    sources_.push_back(std::move(source));
    writers_.push_back({&link, emitter, receiver});
}

void SafetyField::Leave(SafetySourceLink& link)
{
    // The slot is emptied, so that leaving costs the same wherever it
    // stands; the empty slots go at the end of an update, or once they are
    // half the array.
    sources_[link.index_] = Source();
    writers_[link.index_] = Writer();
    link.field_ = nullptr;
    ++gaps_;
    if (!walking_ && gaps_ * 2 > sources_.size())
        Compact();
}

void SafetyField::Changed(SafetySourceLink& link)
{
    Source& source = sources_[link.index_];
    if (source.state != Source::kReceiver)
        source.state = Source::kUnread;
}

void SafetyField::Compact()
{
    size_t kept = 0;
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (!writers_[i].link)
            continue;
        if (kept != i) {
            sources_[kept] = std::move(sources_[i]);
            writers_[kept] = writers_[i];
        }
        writers_[kept].link->index_ = kept;
        ++kept;
    }
    sources_.resize(kept);
    writers_.resize(kept);
    gaps_ = 0;
}

bool SafetyField::Read(Source& source, const SafetyEmitter& emitter)
{
    const xEntity::eEntity* owner = emitter.Owner();
    source.owner = owner;
    // Prototypes are joined too, but stand nowhere; the nationality is
    // read once the owner stands in the scene.
    if (!emitter.IsActive() || !owner || !owner->Spawned())
        return false;
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (!nationality)
        return false;
    source.kingdom = nationality->FatherLand();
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
    // receiver's turn may make the arrays move, so no reference is kept
    // across it.
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i) {
        Source& source = sources_[i];
        switch (source.state) {
            case Source::kEmpty:
                continue;
            case Source::kReceiver:
                writers_[i].receiver->HandleEvent(event);
                continue;
            case Source::kUnread:
                if (!Read(source, *writers_[i].emitter))
                    continue;
                break;
            case Source::kRead:
            case Source::kReadLevelled:
                break;
        }
        // An owner read standing stands until it is destroyed, and the
        // emitter leaves with it: only its place is read again.
        const float power =
            source.state == Source::kReadLevelled ? writers_[i].emitter->GetEmissionPower() : source.power;
        EmitWeighed(source.kingdom, source.owner->Position(), source.radius, power);
    }
    walking_ = nested;
    if (!nested && gaps_ != 0)
        Compact();
}

}  // namespace Game
