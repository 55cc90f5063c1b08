// The speaker extender's sound: its start, repeats and silence, its
// visibility, and the function "Switch".
#include "features/speaker.h"

#include <algorithm>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_signal.h"
#include "scene/scene/scene_sound.h"
#include "scene/scene/scene_state.h"

namespace xEntity {

namespace {

// Notifications drive one sound: a spawn or a due repeat leads to Restart, which silences the
// speaker, starts the sound and, for a cycling speaker, sets the next due time. A listed signal
// silences it and may set the same field to the end of the recovery, so repeat and recovery share
// one timer in which zero means nothing is due. "Switch" changes the state and goes through
// Restart too.
void ModeNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.push_back("off");
    items.items.push_back("on");
}

}  // namespace

eSpeakerExtender::~eSpeakerExtender()
{
    if (handle_.IsValid())
        xScene::xSound::Stop(handle_, false);
}

uint32_t eSpeakerExtender::After(const eRandomParameter& seconds)
{
    // A value of 1.5 adds 1500. The sum may wrap around, which the signed comparison in OnNotify
    // allows for.
    return eQuantImpl::current + uint32_t(int64_t(seconds.Value(*xRnd::randomizer) * 1000.0f));
}

void eSpeakerExtender::OnNotify(eNotify& notify)
{
    if (Notify<NC_Spawn>()) {
        SetHandler(kManagerChanged, true);
        NotifyEnable<NC_Signal>(!signaldepend.empty());
        Restart();
        ShowInEditor();
    } else if (Notify<NC_Quant>()) {
        // The signed difference holds across a wrap of the clock: due at 0xFFFFFFF0 and now at
        // 0x10 gives 32, so the time has come.
        if (next != 0 && int32_t(eQuantImpl::current - next) >= 0) {
            // Cleared before Restart, which may set a new time that a later clearing would lose.
            next = 0;
            Restart();
        }
    } else if (Notify<NC_Destroy>()) {
        Silence();
    } else if (Notify<NC_Signal>()) {
        const auto* report = static_cast<NC_Signal&>(notify).report;
        if (report && std::find(signaldepend.begin(), signaldepend.end(), report->name) != signaldepend.end()) {
            Silence();
            // Set after Silence, which clears the due time of a cycling speaker.
            if (recoverytime.centre > 0)
                next = After(recoverytime);
        }
    } else if (Notify<NC_Rix>()) {
    }
}

void eSpeakerExtender::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == kManagerChanged)
        ShowInEditor();
}

void eSpeakerExtender::Silence()
{
    xScene::xSound::Stop(handle_, false);
    handle_ = xAudio::xSound::eHandle();
    if (!loop && cycletime.centre > 0)
        next = 0;
}

void eSpeakerExtender::Restart()
{
    Silence();
    if (!on || soundname.empty() || !Owner())
        return;
    handle_ = xScene::xSound::Start(soundname, Owner()->Position(), loop, nullptr, nullptr);
    if (!loop && cycletime.centre > 0)
        next = After(cycletime);
}

void eSpeakerExtender::ShowInEditor()
{
    if (Owner())
        Owner()->Visible(xScene::state.currentManager != xScene::MT_GAME);
}

void eEDF_SpeakerSwicth::RIX_Params(eSpeakerExtender*)
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfoEx(&ModeNames, nullptr);
    xRix::Param("mode", mode, &choice);
}

void eEDF_SpeakerSwicth::RIX_Call(eSpeakerExtender* speaker)
{
    const bool wanted = mode == eSM_On;
    // Asking for the state that already holds leaves a playing sound undisturbed.
    if (!speaker || speaker->on == wanted)
        return;
    speaker->on = wanted;
    speaker->Restart();
}

}  // namespace xEntity
