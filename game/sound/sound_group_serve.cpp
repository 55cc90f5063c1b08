// The sound groups as the editor serves them.
#include "game/sound/sound_destroyable_group.h"
#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_kinds.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game::Sound {

bool GenericGroup::Serve()
{
    // A sublevel that does not open returns before SublevelEnd, since Begin and End must pair only
    // when Begin succeeded.
    if (!xRix::SublevelBegin(GroupKindName(kind).str().c_str()))
        return false;
    bool changed = desc.Serve();
    // The compound assignment evaluates its right side every time, so the controls after a changed
    // one are still served in the same frame.
    changed |= (xRix::Param("period", period) & xRix::eServeChanged) != 0;
    changed |= (xRix::Param("perio random", rand) & xRix::eServeChanged) != 0;
    xRix::SublevelEnd();
    if (!changed)
        return false;
    // An edit takes effect at once: the timer is armed anew with the edited values, or the untimed
    // sound restarts unless the group is silenced.
    if (TimerEnabled()) {
        Arm();
    } else {
        desc.Stop();
        if (!Silenced())
            desc.Play(false, Where());
    }
    return true;
}

bool DestroyableBGroup::Serve()
{
    if (!xRix::SublevelBegin(GroupKindName(kind).str().c_str()))
        return false;
    bool changed = false;
    for (Entry& entry : entries) {
        if (!xRix::SublevelBegin(SoundEventName(entry.event).str().c_str()))
            continue;
        changed |= entry.desc.Serve();
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
    // Only an event that is already playing starts again, so editing an idle group makes no sound.
    if (changed)
        if (const Entry* playing = Playing())
            Play(playing->event, false);
    return changed;
}

}  // namespace Game::Sound
