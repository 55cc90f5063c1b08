#pragma once
// The "fx_quality" option of the group "video", shown and stored by name:
// "low" 5, "medium" 2, "high" 1 (the default); a name outside these reads
// as -1. Every generator shows 1 / value of the particles it gives birth to
// (all of them below 1), as set at start and on every change.
//
//     xRix::xService::Set(&options, "video/fx_quality", text, &typeid(string));  // "medium"
#include <cstdint>

#include "emitters/emitters_api.h"
#include "loombase/options.h"

namespace xParticleSystem {

class EMITTERS_API eOpFxQuality : public eOptions::eParameter {
public:
    eOpFxQuality();
    void RIX_Handle() override;

    int Value() const { return value_; }

private:
    int value_ = 1;
};

}  // namespace xParticleSystem
