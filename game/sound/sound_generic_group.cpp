// The generic sound group: one descriptor and its repeat timer.
#include "game/sound/sound_generic_group.h"

#include "game/sound/sound_kinds.h"
#include "game/sound/sound_random.h"
#include "game/stdlib/internal/c_locale.h"
#include "loombase/quant.h"

namespace Game::Sound {

// Plays one descriptor, either once on attachment or again and again from Quant. Quant acts when
// the timer is due or a looped sound has stopped, then arms the timer for the next round. Muting
// suppresses starts and moves but not the timer, so a timed group keeps its rhythm while silenced.
GenericGroup::GenericGroup(const uint8_t* silenced) : SoundGroup(kGroupGeneric, silenced) {}

GenericGroup::~GenericGroup()
{
    if (desc.param.looped && desc.IsPlaying())
        desc.Stop();
}

void GenericGroup::Reset(GlobalSoundDesc* global)
{
    desc = SoundDesc(global);
    event = 0;
    // Both at -1 sum to -2, which TimerEnabled reads as no timer.
    period = -1.0f;
    rand = -1.0f;
}

void GenericGroup::Play(int, bool)
{
    if (!Silenced())
        desc.Play(false, Where());
}

void GenericGroup::UpdatePosition()
{
    if (!Silenced() && entity)
        desc.UpdatePosition(Where());
}

void GenericGroup::SetEntity(xEntity::eEntity* owner)
{
    // Handing over another entity later does not replay the sound, but detaching with null and
    // attaching again does.
    const bool first = owner && !entity;
    entity = owner;
    // A timed group waits for its timer.
    if (first && !TimerEnabled() && !Silenced())
        desc.Play(false, Where());
}

void GenericGroup::CopyFrom(const SoundGroup& source)
{
    const auto* other = dynamic_cast<const GenericGroup*>(&source);
    if (!other)
        return;
    desc = other->desc;
    // A negative value means unset, so the copy keeps its own setting there.
    if (other->period >= 0.0f)
        period = other->period;
    if (other->rand >= 0.0f)
        rand = other->rand;
}

bool GenericGroup::NeedsQuant() const { return TimerEnabled() || (desc.param.looped && !desc.IsPlaying()); }

void GenericGroup::Quant()
{
    const bool due = TimerEnabled() && timer.IsExpired();
    if (!due && !(desc.param.looped && !desc.IsPlaying()))
        return;
    // Stopped even while silenced, so a sound started before the mute does not outlast its
    // interval.
    desc.Stop();
    if (!Silenced())
        desc.Play(false, Where());
    Arm();
}

void GenericGroup::Arm()
{
    float x = 0.0f;
    // With rand 2 and a remainder of 50000 this adds 1 second, so a period of 3 lasts 4; the
    // largest remainder, 99999, stays just under rand.
    if (rand > 0.0f)
        x = float(NextSoundRandom() % 100000) * rand * 0.00001f;
    // A period too long for the clock is held at the longest deadline.
    Utility::QuantTimer::Start(timer, period + x);
}

void GenericGroup::Dump(string& out) const
{
    if (Silenced())
        return;
    out += "\n [" + GroupKindName(kind).str() + "] \n  ";
    desc.Dump(out);
    char text[128];
    // The signed cast makes a passed deadline negative instead of huge; 1500 ticks ahead gives 1.5
    // seconds.
    const float left = float(int32_t(timer.deadline - eQuantImpl::current)) * 0.001f;
    if (TimerEnabled() && timer.deadline != 0 && left > 0.0f)
        StdLib::Internal::FormatC(text, sizeof text, "\n  [TIMER ACTIVE] period %.2f rand %.2f left %.2f",
                                  double(period), double(rand), double(left));
    else
        StdLib::Internal::FormatC(text, sizeof text, "\n  [TIMER NOT active] period %.2f rand %.2f", double(period),
                                  double(rand));
    out += text;
}

}  // namespace Game::Sound
