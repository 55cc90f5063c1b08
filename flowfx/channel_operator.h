#pragma once
// The channel operators: one per channel, registered under the channel's
// name, each writing its channel with a value drawn from source 2.
//
//     { effect.alpha 0.5 0.1 }    // 127.5 +- 25.5 of 255
#include "flowfx/channel.h"
#include "flowfx/operator.h"
#include "flowfx/random.h"

namespace xParticleFlow {

class FLOWFX_API eChannelOperator : public eOperator {
public:
    // Bound to the channel the record names; the channel's default value.
    explicit eChannelOperator(const eInfo& info);

    const eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override { return info_->key; }
    uint32_t Passes() const override { return ePassPaint; }
    // Reads the value and scales it by the channel's unit factor.
    void Load(xIo::xSdl::eReader& reader) override;
    // Writes the value drawn from source 2 into the channel.
    void Process(eParticle& particle) override;

    uint32_t Channel() const { return channel_; }
    const eRandomValue& Value() const { return value_; }

private:
    const eInfo* info_;
    uint32_t channel_;
    const eChannelInfo* channelInfo_;
    eRandomValue value_;
};

}  // namespace xParticleFlow
