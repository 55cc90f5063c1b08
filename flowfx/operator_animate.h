#pragma once
// "animate": channels and effects interpolated from a "from" to a "to"
// value over a duration counted from the particle's stage clock, looping
// or at a random phase when asked; once the duration is over its end list
// runs, every frame while the particle stays in the stage.
//
//     {common {"animate" 2 {loop 1} {"effect.alpha" {from 1} {to 0} {peak}}
//                               {"effect.move" {to {z 3}}} {on_end {"delete"}}}}
#include <memory>
#include <vector>

#include "flowfx/channel.h"
#include "flowfx/effect.h"
#include "flowfx/functional.h"
#include "flowfx/loading.h"

namespace xParticleFlow {

class FLOWFX_API eFLOWFX_Animate : public eDualOperator {
public:
    // One end of an animated record: a channel's value or an effect.
    struct eEnd {
        uint32_t channel = 0;
        eRandomValue value;
        float start = 0;
        std::unique_ptr<eEffectCustom> effect;
        bool given = false;
    };
    struct eRecord {
        eEnd from, to;
        eInterpolation interpolation;
    };

    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "animate"; }
    // The duration ("animate: Invalid duration" when centre − spread is
    // below 1e-5), then "on_end", "loop", "async" and one record per other
    // item.
    void Load(xIo::xSdl::eReader& reader) override;
    // Keeps the records that act in the pass being read.
    void LoadEnd() override;
    bool Empty() const override { return records.empty() && onEnd.Items().empty(); }
    void Process(eParticle& particle) override;

    std::vector<std::unique_ptr<eRecord>> records;
    eOperators onEnd;
    eRandomValue duration;
    bool loop = false;
    bool async = false;
};

}  // namespace xParticleFlow
