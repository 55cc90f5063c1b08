#pragma once
// A file stream's queue of buffers, kept full on the main thread.
#include "openal_provider/internal/provider_records.h"
#include "platform/sound_device.h"

namespace xAudio::xOpenAL {

// Gives the played buffers back to the free list, counting their frames.
void Reclaim(xPlatform::eSoundDevice& device, eStream& s);
// Decodes into the free buffers and queues them; a looping stream goes on
// from its start without a gap.
void Refill(xPlatform::eSoundDevice& device, eStream& s);
// Starts again a stream that ran dry while it should play.
void Keep(xPlatform::eSoundDevice& device, eStream& s);

}  // namespace xAudio::xOpenAL
