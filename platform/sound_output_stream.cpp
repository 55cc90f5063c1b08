// The headless sound output's streams of media files.
#include "platform/sound_output.h"

namespace xPlatform {

// Streams keep a name and play state; no media file is opened here, so a name is only checked for
// being non-empty. The handle leads the other calls through Stream to the map entry, and an
// unknown one is ignored or reads as not playing, 0 or null. Starts, pauses, loops and volumes
// also go to the log shared with voices, while opening, closing and offsets do not.
eSoundOutput::eHandle eSoundOutput::OpenStream(const std::string& name)
{
    if (!open_ || name.empty())
        return 0;
    const eHandle handle = next_++;
    streams_[handle].name = name;
    return handle;
}

void eSoundOutput::CloseStream(eHandle stream) { streams_.erase(stream); }

void eSoundOutput::StartStream(eHandle stream)
{
    if (eStream* s = FindStream(stream)) {
        s->playing = true;
        // A start also ends a pause; the offset is left alone.
        s->paused = false;
        Record(eCall::streamStart, stream);
    }
}

void eSoundOutput::PauseStream(eHandle stream, bool pause)
{
    if (eStream* s = FindStream(stream)) {
        s->paused = pause;
        Record(eCall::streamPause, stream, pause ? 1.f : 0.f);
    }
}

void eSoundOutput::SetStreamLoop(eHandle stream, bool loop)
{
    if (eStream* s = FindStream(stream)) {
        s->loop = loop;
        Record(eCall::streamLoop, stream, loop ? 1.f : 0.f);
    }
}

void eSoundOutput::SetStreamVolume(eHandle stream, float left, float right)
{
    if (eStream* s = FindStream(stream)) {
        s->left = left;
        s->right = right;
        Record(eCall::streamVolume, stream, left, right);
    }
}

void eSoundOutput::SetStreamOffset(eHandle stream, int32_t offset)
{
    if (eStream* s = FindStream(stream))
        s->offset = offset;
}

bool eSoundOutput::StreamPlaying(eHandle stream) const
{
    const eStream* s = Stream(stream);
    // Pausing leaves the playing flag set, so start, pause, resume reads true, false, true.
    return s && s->playing && !s->paused;
}

int32_t eSoundOutput::StreamOffset(eHandle stream) const
{
    const eStream* s = Stream(stream);
    return s ? s->offset : 0;
}

const eSoundOutput::eStream* eSoundOutput::Stream(eHandle stream) const
{
    auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : &found->second;
}

}  // namespace xPlatform
