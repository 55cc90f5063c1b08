// The one-shot sounds' holder.
#include "game/sound/sound_instant_sounds.h"

#include "game/sound/internal/sound_front.h"
#include "base/event.h"
#include "loombase/quant.h"

namespace Game::Sound {

void SceneValidListenerInstantSnd::Init() { SetHandler(kSceneDestroyed); }

void SceneValidListenerInstantSnd::Quant() { list_.Purge(eQuantImpl::current, CurrentFront()); }

void SceneValidListenerInstantSnd::Destroy()
{
    // The held sounds are stopped before the base class is torn down. If the scene's end event
    // came first, the list is already empty and this does nothing.
    list_.StopAll(CurrentFront());
    xScene::eExtender::Destroy();
}

void SceneValidListenerInstantSnd::HandleEvent(eEvent& event)
{
    if (event == kSceneDestroyed)
        list_.StopAll(CurrentFront());
}

// Example: with nextPurge_ at 0xFFFFFFF0 and now at 0x10, the signed difference is 32, so the
// purge runs even though now is the smaller number.
void InstantSoundList::Purge(uint32_t now, SoundFront& front)
{
    // Unsigned difference: the clock wraps.
    if (int32_t(now - nextPurge_) < 0)
        return;
    // Counted from now, not from the missed time, so a long frame is followed by one purge and not
    // several.
    nextPurge_ = now + kPurgePeriod;
    std::erase_if(handles_, [&](xAudio::xSound::eHandle handle) {
        if (front.IsPlaying(handle))
            return false;
        front.Stop(handle, true);
        return true;
    });
}

void InstantSoundList::StopAll(SoundFront& front)
{
    for (xAudio::xSound::eHandle handle : handles_)
        front.Stop(handle, true);
    // Emptying the list keeps a second call from stopping the same handles again.
    handles_.clear();
}

}  // namespace Game::Sound
