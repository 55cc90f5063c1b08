// The channel registry, the channel groups and the channel value array.
#include "flowfx/channel.h"


// Keeps one value per channel id and a 32-bit mask of the ids written. FormChannelGroups turns
// registered names into group masks, which callers test against the applied mask before doing
// colour or transform work. Values and mask are shared by the whole process, so the mask has to be
// cleared between uses or earlier writes still count as set.
NAMED_ID_LIST(FLOWFX_API, xParticleFlow::eChannelInfo, unsigned long, 32);

namespace xParticleFlow {

namespace {
constexpr float kFraction = 255;
constexpr float kTurn = 6.2831855f;
constexpr float kDegree = 0.017453292f;

eChannelGroups groups;
float values[32];
uint32_t applied = 0;

// The group bit of a registered channel, none for one not registered.
uint32_t Bit(const char* name)
{
    // A channel's position in the registry is its id, so bit i here matches the bit WriteChannel
    // sets.
    const auto& list = eChannel::eDef::Get();
    for (size_t i = 0; i < list.size() && i < 32; ++i)
        if (list[i].name == name)
            return 1u << i;
    return 0;
}

uint32_t Bits(const char* prefix)
{
    // "scale" becomes "effect.scale_x", "_y" and "_z"; an axis that isn't registered adds no bit.
    const string base = string("effect.") + prefix;
    return Bit((base + "_x").c_str()) | Bit((base + "_y").c_str()) | Bit((base + "_z").c_str());
}
}  // namespace

// Rows must stay in the order of eChannelRowIndex. The unit applies to file values only: 90
// degrees loads as about 1.5708, while the default turn is already in radians.
const eChannelRow channelTable[23] = {
    {"effect.alpha", {255, 255, kFraction}},       {"effect.red", {255, 255, kFraction}},
    {"effect.green", {255, 255, kFraction}},       {"effect.blue", {255, 255, kFraction}},
    {"effect.prescale_x", {1, 1, 1}},              {"effect.prescale_y", {1, 1, 1}},
    {"effect.prescale_z", {1, 1, 1}},              {"effect.scale_x", {1, 1, 1}},
    {"effect.scale_y", {1, 1, 1}},                 {"effect.scale_z", {1, 1, 1}},
    {"effect.preshift_x", {0, 0, 1}},              {"effect.preshift_y", {0, 0, 1}},
    {"effect.preshift_z", {0, 0, 1}},              {"effect.shift_x", {0, 0, 1}},
    {"effect.shift_y", {0, 0, 1}},                 {"effect.shift_z", {0, 0, 1}},
    {"effect.prerotate_x", {0, kTurn, kDegree}},   {"effect.prerotate_y", {0, kTurn, kDegree}},
    {"effect.prerotate_z", {0, kTurn, kDegree}},   {"effect.rotate_x", {0, kTurn, kDegree}},
    {"effect.rotate_y", {0, kTurn, kDegree}},      {"effect.rotate_z", {0, kTurn, kDegree}},
    {"effect.frame", {0, 1, 1}},
};

const eChannelGroups& ChannelGroups() { return groups; }

void FormChannelGroups()
{
    // The masks are a snapshot: a channel registered later joins no group until this runs again.
    groups.colour = Bit("effect.alpha") | Bit("effect.red") | Bit("effect.green") | Bit("effect.blue");
    groups.preTransform = Bits("prescale") | Bits("preshift") | Bits("prerotate");
    groups.transform = Bits("scale") | Bits("shift") | Bits("rotate");
    groups.anyTransform = groups.preTransform | groups.transform;
}

void WriteChannel(uint32_t id, float value)
{
    // The mask with 31 keeps the index inside the array; id 3 sets bit 8.
    values[id & 31] = value;
    applied |= 1u << (id & 31);
}

bool ChannelSet(eChannelRowIndex row) { return (applied >> (ChannelId(row) & 31)) & 1u; }

float ChannelValue(uint32_t id) { return values[id & 31]; }
uint32_t AppliedChannels() { return applied; }
// Only the mask is reset; old numbers stay in the array, so ChannelValue means something only
// where the bit is set.
void ClearAppliedChannels() { applied = 0; }

}  // namespace xParticleFlow
