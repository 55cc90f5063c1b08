// The channel operators and the reading of random values.
#include "flowfx/channel_operator.h"

#include "flowfx/random.h"
#include "io/sdl_reader.h"

namespace xParticleFlow {

eChannelOperator::eChannelOperator(const eInfo& info)
    : info_(&info), channel_(uint32_t(eChannel::Find(info.key).GetId())), channelInfo_(&ChannelInfo(channel_))
{
    // The default is already in channel units and so isn't multiplied, unlike the values Load
    // reads.
    value_.centre = channelInfo_->value;
}

void eChannelOperator::Load(xIo::xSdl::eReader& reader)
{
    value_ = LoadRandomValue(reader);
    // Centre and spread scale alike: 90 and 10 degrees become about 1.571 and 0.175 radians.
    value_.centre *= channelInfo_->unit;
    value_.spread *= channelInfo_->unit;
}

void eChannelOperator::Process(eParticle&)
{
    WriteChannel(channel_, Source(eGeneralSource).Uniform(value_.centre, value_.spread));
}

}  // namespace xParticleFlow
