// Playing a sound descriptor through the front in force.
#include "game/sound/sound_desc.h"

#include "base/format.h"
#include "game/sound/internal/sound_front.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_instant_sounds.h"

namespace Game::Sound {

// Plays a described sound through the current front and keeps the handle of what it started, which
// Stop, IsPlaying and UpdatePosition then work on. Instant sounds go to the front's instant list
// instead, so those methods do not reach them. Assignment copies the description but not the
// handle, so two descriptors never control the same sound through a copy.
SoundDesc& SoundDesc::operator=(const SoundDesc& other)
{
    param.name = other.param.name;
    param.looped = other.param.looped;
    param.posi = other.param.posi;
    param.hnd = xAudio::xSound::eHandle();
    templateName = other.templateName;
    global = other.global;
    return *this;
}

SoundDesc::~SoundDesc()
{
    SoundFront& front = CurrentFront();
    // A sound still playing passes to the instant list, if there is one, instead of being stopped
    // here.
    if (param.hnd.IsValid() && front.Ready() && front.IsPlaying(param.hnd))
        if (InstantSoundList* instant = front.Instant())
            instant->Add(param.hnd);
    param.hnd = xAudio::xSound::eHandle();
}

void SoundDesc::Play(bool instant, const Vec3& position)
{
    // The template is resolved again on every call. If that fails, the name is cleared so that one
    // left from an earlier call cannot play.
    if (!templateName.empty() && !(global && global->GetTemplate(templateName, true, param)))
        param.name.clear();
    SoundFront& front = CurrentFront();
    if (!front.Ready() || param.name.empty())
        return;
    InstantSoundList* holder = instant ? front.Instant() : nullptr;
    // An instant sound is never looped, as the descriptor keeps no handle to stop it with.
    const bool loop = param.looped && !instant;
    xAudio::xSound::eHandle started;
    if (param.posi)
        started = front.Start(param.name, position, loop);
    else if (front.CanPlay2D())
        started = front.Start(param.name, loop);
    if (!instant)
        param.hnd = started;
    else if (holder && started.IsValid())
        holder->Add(started);
}

void SoundDesc::Stop()
{
    SoundFront& front = CurrentFront();
    if (param.hnd.IsValid() && front.Ready())
        front.Stop(param.hnd, true);
    // The handle is dropped even when the front is not ready.
    param.hnd = xAudio::xSound::eHandle();
}

bool SoundDesc::IsPlaying() const { return param.hnd.IsValid() && CurrentFront().IsPlaying(param.hnd); }

void SoundDesc::UpdatePosition(const Vec3& position)
{
    if (param.hnd.IsValid() && param.posi)
        CurrentFront().UpdatePosition(param.hnd, position);
}

void SoundDesc::Dump(string& out) const
{
    if (param.name.empty() && templateName.empty())
        return;
    // The template is the fifth argument but is printed first, as in "[hit]clang [looped 3D
    // active]".
    out += (format("[%5%]%1% [%2%%3%%4%]") % param.name % (param.looped ? "looped " : "") %
           (param.posi ? "3D " : "ambient ") % (param.hnd.IsValid() ? "active" : "") % templateName).str();
}

bool SoundDesc::CanPlay2D() { return CurrentFront().CanPlay2D(); }

}  // namespace Game::Sound
