// The music manager's events (quant, audio start and stop, volumes, window
// activation, closing) and the module's entry points.
#include "audio/internal/audio_settings.h"
#include "audio/music_manager.h"
#include "base/event_value.h"

namespace xAudio::xMusic {

namespace {

constexpr uint32_t activeEvent = 18;
constexpr uint32_t focusEvent = 19;
constexpr uint32_t closingEvent = 24;
constexpr uint32_t audioStartedEvent = 10016;
constexpr uint32_t audioStoppingEvent = 10017;
constexpr uint32_t applicationQuantEvent = 10018;
constexpr uint32_t volumesChangedEvent = 10020;

// An event without data, or with no value in it, leaves the state as it was, since callers pass
// the current flag as otherwise.
bool Payload(const eEvent& event, bool otherwise)
{
    const auto* value = static_cast<const eEventValue<bool>*>(event.Data());
    return value && value->value ? *value->value : otherwise;
}

}  // namespace

void eManager::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case applicationQuantEvent:
        // Update can send event 10019, and a handler that calls Play may add records. Going by
        // index from the end stays valid when the vector grows, and leaves the added records for
        // the next quant.
        if (s_mediaDisabled == 0)
            for (size_t i = records_.size(); i-- > 0;)
                if (!records_[i].name.empty())
                    records_[i].Update();
        break;
    case audioStartedEvent:
        for (eMusicSample& record : records_)
            record.Resume();
        break;
    case audioStoppingEvent:
        // Suspend asks the provider for each position, so this has to run while the streams are
        // still open.
        for (eMusicSample& record : records_)
            record.Suspend();
        break;
    case volumesChangedEvent:
        ApplyUserVolumes();
        break;
    case focusEvent:
        Activation(active_, Payload(event, focused_));
        break;
    case activeEvent:
        Activation(Payload(event, active_), focused_);
        break;
    case closingEvent:
        Destroy();
        break;
    default:
        break;
    }
}

// Records are touched only when the combined state changes. If the window is active and gains
// focus, Running goes from false to true and all resume; if it then loses both, the first loss
// suspends them and the second changes nothing.
void eManager::Activation(bool active, bool focused)
{
    const bool was = Running();
    active_ = active;
    focused_ = focused;
    if (Running() == was)
        return;
    for (eMusicSample& record : records_) {
        if (Running())
            record.Resume();
        else
            record.Suspend();
    }
}

namespace {

// Event 10019 when Play plays nothing.
int Nothing()
{
    // The payload lives on this stack frame, so a handler must not keep a pointer to it.
    eFinished payload(false, -1);
    eEvent(musicFinishedEvent, &payload).Send();
    return -1;
}

}  // namespace

int Play(const eInfo& info)
{
    // Testing before Get avoids making the manager when music is disabled.
    if (s_mediaDisabled != 0)
        return Nothing();
    const int index = eManager::Get()->Play(info);
    return index < 0 ? Nothing() : index;
}

void Stop(const eInfo& info)
{
    if (s_mediaDisabled != 0)
        return;
    eManager::Get()->Stop(info);
}

}  // namespace xAudio::xMusic
