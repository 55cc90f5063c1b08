#pragma once
// Channels: named per-particle drawing values (colour, scale, shift,
// rotation, frame) that the paint lists write and the shapes read.
//
//     static const eChannel alpha = eChannel::Find("effect.alpha");
//     WriteChannel(alpha.GetId(), 128);
//     if (AppliedChannels() & colourChannels) ... ChannelValue(alpha.GetId());
#include <cstdint>

#include "advanced/named_id.h"
#include "flowfx/flowfx_api.h"

namespace xParticleFlow {

// A channel's constant description.
struct eChannelInfo {
    // Where an animation starts when it names no start.
    float start;
    // The value of a channel operator whose file gives none.
    float value;
    // What values read from files are multiplied by.
    float unit;
};

// A channel reference: its id (0 to 31) and description.
using eChannel = eNamedId<eChannelInfo, unsigned long, 32>;

}  // namespace xParticleFlow

NAMED_ID_LIST_DECLARE(FLOWFX_API, xParticleFlow::eChannelInfo, unsigned long, 32);

namespace xParticleFlow {

// The channels this library registers, in registration order.
struct eChannelRow {
    const char* name;
    eChannelInfo info;
};
FLOWFX_API extern const eChannelRow channelTable[23];

// The library's channels, by their row in the table.
enum eChannelRowIndex : int32_t {
    chAlpha, chRed, chGreen, chBlue,
    chPrescaleX, chPrescaleY, chPrescaleZ, chScaleX, chScaleY, chScaleZ,
    chPreshiftX, chPreshiftY, chPreshiftZ, chShiftX, chShiftY, chShiftZ,
    chPrerotateX, chPrerotateY, chPrerotateZ, chRotateX, chRotateY, chRotateZ,
    chFrame,
};
// The id the library's own reference to the channel found at start-up.
FLOWFX_API uint32_t ChannelId(eChannelRowIndex row);
// Whether the channel was written since the mask was cleared.
FLOWFX_API bool ChannelSet(eChannelRowIndex row);

// The channel groups, one bit per channel id, formed at start-up.
struct eChannelGroups {
    uint32_t colour = 0;
    uint32_t preTransform = 0;
    uint32_t transform = 0;
    uint32_t anyTransform = 0;
};
FLOWFX_API const eChannelGroups& ChannelGroups();
// Forms the groups from the registered channels.
FLOWFX_API void FormChannelGroups();

// The description of a channel id.
inline const eChannelInfo& ChannelInfo(uint32_t id)
{
    return *static_cast<const eChannelInfo*>(eChannel::eDef::Get()[id].data);
}

// value[id] = value, and id's bit in the applied mask; the array holds
// one value for each of the 32 ids a channel may have.
FLOWFX_API void WriteChannel(uint32_t id, float value);
FLOWFX_API float ChannelValue(uint32_t id);
// The channels written since the mask was last cleared.
FLOWFX_API uint32_t AppliedChannels();
FLOWFX_API void ClearAppliedChannels();

}  // namespace xParticleFlow
