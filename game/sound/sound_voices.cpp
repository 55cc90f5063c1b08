// The voice notifier, the log logic and their module values.
#include "game/sound/sound_voices.h"

#include "base/text.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/sound/sound_vh_music.h"
#include "loombase/quant.h"
#include "script/atom.h"

namespace Game::Sound {
namespace {

// Turns voice keys into song tags and plays them on two channels of the application's music
// player. The text setters mostly just note a pending voice, and the frame handlers start it
// later; the cancel key alone acts at once. The two handlers read each other's state to take
// turns: a message voice asks the log logic whether it can play, and a log voice waits until the
// notifier has neither a current nor a pending tag. The last message id and the log delay are
// module values shared by both sides.
constexpr float kMinimumVoiceTime = 5.0f;
constexpr float kVoiceFade = 0.1f;

int advisorMessageId = 0;
float logSoundDelay = 3.0f;

const eTag& MessageChannel()
{
    static const eTag tag("message");
    return tag;
}

const eTag& LogChannel()
{
    static const eTag tag("log");
    return tag;
}

// Looked up anew at each use, so no pointer to a channel is kept here. Without a player the result
// is null: PlayOn then does nothing and Plays answers false.
MusicChannel* Channel(const eTag& tag)
{
    VhMusic* music = Game::Application::Instance().GetMusic();
    return music != nullptr ? music->FindChannel(tag) : nullptr;
}

void PlayOn(const eTag& channel, const eTag& song)
{
    if (MusicChannel* found = Channel(channel))
        found->PlaySingle(MusicTrack{song, kVoiceFade, kVoiceFade, eTag()});
}

bool Plays(const eTag& channel)
{
    const MusicChannel* found = Channel(channel);
    return found != nullptr && found->IsPlaying();
}

// Two characters are the least, so a lone "#" is no key while the cancel key "#_" passes.
bool IsVoiceKey(const string& text) { return text.size() >= 2 && text[0] == '#'; }

class LogSoundDelayAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        float seconds = 0.0f;
        if (end - begin >= 1 && ConvertArg<float>(&seconds, begin[0], "1"))
            SetLogSoundDelay(seconds);
        return nullptr;
    }
};

}  // namespace

eTag VoiceTag(const string& key)
{
    // Without this check an empty key would give the tag of the bare folder, which is not empty
    // and would count as a pending voice.
    if (key.empty())
        return eTag();
    string name = kVoiceFolder + key;
    AsciiLower(&name);
    return eTag(name);
}

void VoiceNotifier::SetText(const string& key)
{
    if (key == kVoiceCancel) {
        PlayOn(MessageChannel(), eTag());
        timer.Start(0.0f);
        current = eTag();
        pending = eTag();
        return;
    }
    // The channel is not silenced here: a voice already sounding goes on until the new one starts.
    // With current cleared, the replaced voice is not reported as finished.
    pending = VoiceTag(key);
    current = eTag();
}

void VoiceNotifier::HandleEvent(eEvent&)
{
    const bool allowed = TheLogLogic().CanPlay();
    timer.Run(eQuantImpl::delta);
    if (current.empty() && !pending.empty() && allowed) {
        PlayOn(MessageChannel(), pending);
        timer.Start(kMinimumVoiceTime);
        current = pending;
        pending = eTag();
    }
    // The timer must have run out as well as the channel being silent, so a short voice stays
    // current for its minimum time.
    if (!current.empty() && pending.empty() && !timer.Running() && !Plays(MessageChannel())) {
        Game::Ui::StdMessagesQueue::Instance().OnVoiceFinished(advisorMessageId);
        timer.Start(0.0f);
        current = eTag();
    }
}

// The comparison is strict: with a delay of 3, a remaining time of 3 refuses and 2.9 allows.
bool LogLogic::CanPlay() const { return logSoundDelay > delay.remaining && !Plays(LogChannel()); }

void LogLogic::SetText(const string& text)
{
    // A text that comes while the log cannot play is dropped, not kept for later.
    if (CanPlay())
        pending = VoiceTag(text);
}

void LogLogic::HandleEvent(eEvent&)
{
    delay.Run(eQuantImpl::delta);
    const VoiceNotifier& notifier = TheVoiceNotifier();
    if (!pending.empty() && notifier.current.empty() && notifier.pending.empty()) {
        // Stopped first, so that the same voice starts anew.
        PlayOn(LogChannel(), eTag());
        PlayOn(LogChannel(), pending);
        delay.Start(logSoundDelay);
        pending = eTag();
    }
    // The quiet time counts from the end of the log voice.
    if (Plays(LogChannel()))
        delay.Start(logSoundDelay);
}

// Never destroyed: the application's music player lets them go when it is
// destroyed, which may come after the end of the function's statics.
VoiceNotifier& TheVoiceNotifier()
{
    static VoiceNotifier* const notifier = new VoiceNotifier;
    return *notifier;
}

LogLogic& TheLogLogic()
{
    static LogLogic* const logic = new LogLogic;
    return *logic;
}

void SetVoiceNotificationText(const string& text, int id)
{
    if (IsVoiceKey(text))
        TheVoiceNotifier().SetText(text);
    advisorMessageId = id;
}

void NotifyLogText(const string& text)
{
    if (IsVoiceKey(text))
        TheLogLogic().SetText(text);
}

int AdvisorMessageId() { return advisorMessageId; }

float LogSoundDelay() { return logSoundDelay; }

// The test is written so that a NaN gives 0 as well.
void SetLogSoundDelay(float seconds) { logSoundDelay = seconds > 0.0f ? seconds : 0.0f; }

xScript::eAtom* MakeLogSoundDelayCommand() { return new LogSoundDelayAtom; }

}  // namespace Game::Sound
