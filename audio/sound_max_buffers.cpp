// The option "max_buffers": served by position among its names, stored by
// name.
#include "audio/sound_max_buffers.h"

#include "audio/internal/named_choices.h"
#include "rix/serve_param.h"

namespace {

// The row order is the served position, so moving a row changes what a position means. The row
// with the null name ends the list.
const xEnumWithNames::eItem maxBuffersNames[] = {
    {"8", xAudio::xSound::eMaxBuffers8},
    {"16", xAudio::xSound::eMaxBuffers16},
    {"20", xAudio::xSound::eMaxBuffers20},
    {"32", xAudio::xSound::eMaxBuffers32},
    {nullptr, 0},
};

}  // namespace

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xAudio::xSound::eMaxBuffers>::Get()
{
    return maxBuffersNames;
}

namespace xAudio::xSound {

// A value of 17 is served as position 2; if 3 comes back, 32 is stored and the group updated.
// Choosing the current value again returns before Update.
void eOpMaxBuffers::RIX_Handle()
{
    const xEnumWithNames::eItem* names = xEnumWithNames::eDef<eMaxBuffers>::Get();
    const xRix::eValueInfo choice = xRix::MakeSelectInfoEx(&xInternal::TableNames, names);
    int position = xInternal::PositionOf(names, value);
    if (!xInternal::Served(xRix::Param("max_buffers", position, &choice), "max_buffers"))
        return;
    const int chosen = xInternal::ValueAt(names, position);
    if (chosen == value)
        return;
    value = chosen;
    Update();
}

}  // namespace xAudio::xSound
