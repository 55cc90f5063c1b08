// The audio library's process-wide state.
#include "audio/audibility.h"
#include "audio/sound_root.h"

namespace xAudio {

const char* const sound_root = "/sound/";

namespace xSound {

namespace {

eAudibilityHandler audibilityHandler = nullptr;

}  // namespace

void SetAudibilityHandler(eAudibilityHandler handler) { audibilityHandler = handler; }

eAudibilityHandler GetAudibilityHandler() { return audibilityHandler; }

}  // namespace xSound
}  // namespace xAudio
