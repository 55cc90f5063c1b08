#pragma once
// The speaker extender: makes an entity a placed sound source that plays a
// named sound once, looped, or again after a (random) cycle time; listed
// entity signals silence it for a (random) recovery time. Speakers are seen
// only in an editor. The entity function "Switch" turns one on or off.
//
//     speaker { {soundname "ambient/birds"} {cycletime 4 6} {signaldepend "shot"} {recoverytime 10} }
//     eEDF_SpeakerSwicth off;  off.RIX_Call(speaker);     // silent until switched on
#include <cstdint>
#include <vector>

#include "audio/sound_handle.h"
#include "base/string.h"
#include "features/features_api.h"
#include "loombase/random_parameter.h"
#include "loombase/tag.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {

class FEATURES_API eSpeakerExtender : public eExtender, public xScene::eEventable {
public:
    // The scene event that tells a change of the current manager.
    static constexpr uint32_t kManagerChanged = 13093;

    eSpeakerExtender() = default;
    eSpeakerExtender(const eSpeakerExtender&) = delete;
    eSpeakerExtender& operator=(const eSpeakerExtender&) = delete;
    // Stops the sound.
    ~eSpeakerExtender() override;

    const char* Name() const override { return "speaker"; }
    const char* FullName() const override { return "speaker"; }
    // "on", "name", "loop", "cycle", "recovery", "signals": a write restarts;
    // then the function "Switch".
    void RIX_Handle() override;
    void OnNotify(eNotify& notify) override;
    // The manager change shows or hides the speaker.
    void HandleEvent(eEvent& event) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The keys whose values differ from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eSpeakerExtender; }

    // Silences, then starts the sound when on and schedules its repeat.
    virtual void Restart();
    // Stops the sound; drops a scheduled repeat of a cycling speaker.
    void Silence();
    // Visible exactly while an editor drives the scene.
    void ShowInEditor();
    // The playing sound's handle; invalid for none.
    xAudio::xSound::eHandle Handle() const { return handle_; }

    bool on = true;
    bool loop = false;
    string soundname;
    uint32_t next = 0;
    eRandomParameter cycletime{-1, 0};
    eRandomParameter recoverytime{-1, 0};
    std::vector<eTag> signaldepend;

private:
    // Now plus a value of the range, in quant milliseconds.
    static uint32_t After(const eRandomParameter& seconds);

    xAudio::xSound::eHandle handle_;
};

// The entity function "Switch" of the speaker.
class FEATURES_API eEDF_SpeakerSwicth : public eFunctionEntityX<eSpeakerExtender> {
public:
    enum eMode : int32_t { eSM_Off = 0, eSM_On = 1 };

    void RIX_Params(eSpeakerExtender* speaker) override;
    // Takes the state and restarts when it is another.
    void RIX_Call(eSpeakerExtender* speaker) override;
    using eFunctionEntityX<eSpeakerExtender>::RIX_Params;
    using eFunctionEntityX<eSpeakerExtender>::RIX_Call;

    int32_t mode = eSM_Off;
};

}  // namespace xEntity
