#pragma once
// The spoken notifications: the voice notifier plays the voice of the
// current game message on the music channel "message", the log logic the
// voices of the event log on "log". A log voice waits while a message
// voice is pending or current; a message voice waits while "log" plays and
// until the log's quiet time has run below the delay ("vhLogSoundDelay").
// Both hear the frame event once the music player's Init let them.
//
//     Game::Sound::SetVoiceNotificationText("#msg_enemy_near", 12);  // "/music/voice/#msg_enemy_near"
//     Game::Sound::NotifyLogText("#log_built");
//     Game::Sound::SetVoiceNotificationText("#_", -1);              // the voice stops at once
#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_fader.h"
#include "loombase/tag.h"

namespace xScript {
class eAtom;
}

namespace Game::Sound {

inline constexpr const char* kVoiceFolder = "/music/voice/";
inline constexpr const char* kVoiceCancel = "#_";

// The tag of the lower-cased voice folder followed by the key; the empty
// tag for an empty key.
GAME_API eTag VoiceTag(const string& key);

class GAME_API VoiceNotifier : public eEventable {
public:
    // Any key but "#_" becomes the pending voice, replacing the current
    // one; "#_" stops the voice on "message" and forgets both.
    void SetText(const string& key);
    // The frame: the pending voice starts when the log allows, for at least
    // 5 s; a voice that is over tells the message queue.
    void HandleEvent(eEvent& event) override;
    // Hears the frame event, or stops.
    void Listen(bool on) { SetHandler(10018, on); }

    eTag current;
    eTag pending;
    Fader timer;
};

class GAME_API LogLogic : public eEventable {
public:
    // Whether the log's quiet time is below the delay and "log" is silent.
    bool CanPlay() const;
    // The voice of the text waits to start, when the log can play.
    void SetText(const string& text);
    // The frame: the pending voice starts when no message voice is there;
    // while "log" plays the quiet time starts again.
    void HandleEvent(eEvent& event) override;
    void Listen(bool on) { SetHandler(10018, on); }

    eTag pending;
    Fader delay;
};

GAME_API VoiceNotifier& TheVoiceNotifier();
GAME_API LogLogic& TheLogLogic();

// The message voice of a text with "#" and at least two characters; the id
// is kept whatever the text.
GAME_API void SetVoiceNotificationText(const string& text, int advisorMessageId);
// The log voice of a text with "#" and at least two characters.
GAME_API void NotifyLogText(const string& text);
// The id of the last notification (0 at start).
GAME_API int AdvisorMessageId();
// Seconds; 3 at start, never negative.
GAME_API float LogSoundDelay();
GAME_API void SetLogSoundDelay(float seconds);

// "vhLogSoundDelay" (seconds): a negative value is 0; an argument that is
// not a number is reported and changes nothing.
GAME_API xScript::eAtom* MakeLogSoundDelayCommand();

}  // namespace Game::Sound
