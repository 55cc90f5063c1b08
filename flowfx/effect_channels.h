#pragma once
// What the shapes make of the channels the paint lists wrote: a colour and
// a transform.
//
//     eRGBAColor colour = xColors::WHITE;
//     if (AppliedChannels() & ChannelGroups().colour) colour = ApplyColorChannels(colour);
#include "base/color.h"
#include "flowfx/flowfx_api.h"
#include "geometry/matrix34.h"

namespace xParticleFlow {

// The colour with the bytes of the set colour channels replaced by their
// values, truncated and held to 0..255.
FLOWFX_API eRGBAColor ApplyColorChannels(eRGBAColor colour);
// The matrix scaled, rotated and shifted by the set channels: the
// pre-transform group first, then the transform group.
FLOWFX_API Matrix34 ApplyTransformChannels(Matrix34 matrix);

}  // namespace xParticleFlow
