// The channel operators and the reading of random values.
#include "flowfx/channel_operator.h"

#include "base/convert.h"
#include "flowfx/random.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"

namespace xParticleFlow {

eChannelOperator::eChannelOperator(const eInfo& info)
    : info_(&info), channel_(uint32_t(eChannel::Find(info.key).GetId())), channelInfo_(&ChannelInfo(channel_))
{
    value_.centre = channelInfo_->value;
}

void eChannelOperator::Load(xIo::xSdl::eReader& reader)
{
    value_ = LoadRandomValue(reader);
    value_.centre *= channelInfo_->unit;
    value_.spread *= channelInfo_->unit;
}

void eChannelOperator::Process(eParticle&)
{
    WriteChannel(channel_, Source(eGeneralSource).Uniform(value_.centre, value_.spread));
}

eRandomValue LoadRandomValue(xIo::xSdl::eReader& reader)
{
    eRandomValue value;
    if (reader.Test(xIo::xSdl::lexString)) {
        const string text = reader.GetString();
        const size_t space = text.find(' ');
        if (space == string::npos) {
            value.centre = FromString<float>(text.c_str());
            return value;
        }
        const float low = FromString<float>(text.substr(0, space).c_str());
        const float high = FromString<float>(text.substr(space + 1).c_str());
        value.centre = (low + high) / 2;
        value.spread = high - value.centre;
        return value;
    }
    value.centre = reader.GetFloat();
    if (reader.Test(xIo::xSdl::lexFloat))
        value.spread = reader.GetFloat();
    return value;
}

}  // namespace xParticleFlow
