#pragma once
// The generic sound group: one descriptor, optionally repeated on a timer.
// The timer runs when period + rand is above 0; each interval lasts the
// period plus a random part of rand seconds.
//
//     Game::Sound::GenericGroup group(&g_sceneSoundsMuted);
//     group.Reset(global);
//     group.desc.templateName = "fountain";
//     group.period = 3.0f; group.rand = 2.0f;   // every 3 to 5 seconds
//     group.Arm();
#include "game/sound/sound_desc.h"
#include "game/sound/sound_group.h"
#include "game/utility/utility_describe.h"

namespace Game::Sound {

class GAME_API GenericGroup : public SoundGroup {
public:
    explicit GenericGroup(const uint8_t* silenced);
    // A looped sound that plays is stopped; one that is not looped plays on.
    ~GenericGroup() override;

    // The descriptor first, then the timer block (only "range" and "rand"
    // of 0 or more taken); an enabled timer is then armed and the sound
    // stopped, so that a repeating sound first sounds when the timer runs out.
    void Load(xIo::xSdl::eReader& reader) override;
    // The descriptor, then "timer" with "range" and "rand" when enabled.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Reset(GlobalSoundDesc* global) override;
    // Whatever the event: the descriptor (never instant) unless silenced.
    void Play(int event, bool instant) override;
    void Stop(int event) override { desc.Stop(); }
    void UpdatePosition() override;
    // An untimed group plays once on its first attachment.
    void SetEntity(xEntity::eEntity* owner) override;
    bool Handles(int kind) const override { return kind == event; }
    void Dump(string& out) const override;
    bool Serve() override;
    // The descriptor; the period and rand each only when 0 or more.
    void CopyFrom(const SoundGroup& source) override;
    // While the timer runs, or a looped sound does not play.
    bool NeedsQuant() const override;
    // A due timer, or a looped sound that stopped: the sound anew and the
    // timer armed again.
    void Quant() override;

    bool TimerEnabled() const { return period + rand > 0.0f; }
    // The deadline: now + the period + (r mod 100000) x rand x 0.00001 when
    // rand is above 0, r from the sound layer's own sequence.
    void Arm();

    SoundDesc desc{nullptr};
    int event = 0;
    Utility::QuantTimer timer;
    // Seconds between repeats; stored as "range".
    float period = -1.0f;
    // The bound of the random addition to the period, in seconds.
    float rand = -1.0f;
};

}  // namespace Game::Sound
